/*
 * Plays an address on the platform's player and tells TTSCommon when the speech is over, which
 * lets the music start again.
 */
#include "platform/speech/TTSApiBase.h"

#include "app/AudioPlay.h"
#include "app/Platform2.h"
#include "app/media/MediaPlayer.h"
#include "platform/speech/TTSCommon.h"

namespace pintu {
namespace {

void ReportFinish() {
    if (TTSCommon* receiver = TTSCommon::main()) receiver->TTSSpeechDidFinish("");
}

}  // namespace

// With speeches 1 and 2 begun, the end of 1 finds latestSpeech_ at 2 and stays silent; the end of
// 2 reports.
Callback<> TTSApiBase::BeginSpeech() {
    return {*this, [this, speech = ++latestSpeech_] {
                if (speech == latestSpeech_) ReportFinish();
            }};
}

void TTSApiBase::PlayUrl(const std::string& url, Callback<> onEnd) {
    if (Platform2::main().isWinUWP) {
        MediaPlayer::main().callbackMediaPlayerEvent = {*this, &TTSApiBase::OnMediaPlayerEvent};
        MediaPlayer::main().Open(url);
    } else if (AudioPlay* player = AudioPlay::main()) {
        player->PlayUrl(url, std::move(onEnd));
    } else {
        // Without a player there is no end to wait for, so it is reported now.
        onEnd();
    }
}

void TTSApiBase::OnMediaPlayerEvent(const std::string& status) {
    if (status == MediaPlayer::EVENT_COMPLETE) ReportFinish();
}

}  // namespace pintu
