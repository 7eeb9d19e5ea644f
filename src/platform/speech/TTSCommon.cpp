/*
 * Registers one component for the run as the receiver of speech messages, and restarts the
 * background music at the end of a speech if music is switched on.
 */
#include "platform/speech/TTSCommon.h"

#include "app/MusicBgPlay.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(TTSCommon, Component);

TTSCommon* TTSCommon::main() {
    return RunLocal<Handle<TTSCommon>>();
}

void TTSCommon::Describe(Fields<TTSCommon>& fields) {
    fields.Message("TTSSpeechDidStart", &TTSCommon::TTSSpeechDidStart)
        .Message("TTSSpeechDidFinish", &TTSCommon::TTSSpeechDidFinish);
}

// A component made while another is registered does not replace it.
void TTSCommon::OnCreate() {
    if (!main()) RunLocal<Handle<TTSCommon>>() = this;
}

void TTSCommon::TTSSpeechDidFinish(const std::string&) {
    if (MusicBgPlay::isOn() && MusicBgPlay::main()) MusicBgPlay::main()->PlayMusicBg();
}

}  // namespace pintu
