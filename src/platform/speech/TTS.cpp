/*
 * Passes a text on to the one client it owns once consent is given and the service is on.
 */
#include "platform/speech/TTS.h"

#include "app/Consent.h"
#include "app/MusicBgPlay.h"
#include "engine/core/RunLocal.h"
#include "platform/speech/TTSApiBaidu.h"

namespace pintu {

TTS& TTS::main() {
    return RunLocal<TTS>();
}

TTS::TTS() : ttsApi_(std::make_unique<TTSApiBaidu>()) {}
TTS::~TTS() = default;

void TTS::Speak(const std::string& text) {
    if (!Consent::isFinish() || !MusicBgPlay::main() || !ttsApi_->isOn()) return;
    // TTSCommon starts it again once the client reports the speech's end.
    if (MusicBgPlay::isOn()) MusicBgPlay::main()->Stop();
    ttsApi_->SpeakWeb(text);
}

void TTS::SpeakWeb(const std::string& text) {
    if (Consent::isFinish() && ttsApi_->isOn()) ttsApi_->SpeakWeb(text);
}

}  // namespace pintu
