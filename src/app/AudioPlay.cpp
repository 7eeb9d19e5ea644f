/*
 * Plays sounds through one AudioSource that is added when the component is created. Button sounds
 * and configured keys are turned into paths, paths into cached clips, and PlayAudioClip then
 * checks the switch and plays. Sounds from the network are fetched one at a time and join at the
 * same method, except on UWP, where the host's player is used.
 */
#include "app/AudioPlay.h"

#include "app/AppRes.h"
#include "app/AppString.h"
#include "app/AudioCache.h"
#include "app/Common.h"
#include "app/ConfigAudio.h"
#include "app/Platform2.h"
#include "app/media/MediaPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(AudioPlay, Component);

AudioPlay* AudioPlay::main() {
    return RunLocal<Handle<AudioPlay>>();
}

bool AudioPlay::isOn() {
    return Common::GetBool(AppString::KEY_ENABLE_PLAYSOUND);
}

void AudioPlay::SetOn(bool isOn) {
    Common::SetBool(AppString::KEY_ENABLE_PLAYSOUND, isOn);
}

void AudioPlay::OnCreate() {
    // Makes this component the one that main() returns; one created later in the same run takes
    // its place.
    RunLocal<Handle<AudioPlay>>() = this;
    audioSource_ = &object().AddComponent<AudioSource>();
}

void AudioPlay::PlayFile(const std::string& audiofile) {
    if (!isOn()) return;
    LOG_DEBUG("AudioPlay PlayFile {}", audiofile);
    PlayAudioClip(AudioCache::main().Load(audiofile));
}

void AudioPlay::PlayBtnSound() {
    PlayFile(AppRes::AUDIO_BTN_CLICK);
}

void AudioPlay::PlayByKey(const std::string& key) {
    if (Common::isBlankString(key)) return;
    const std::string path = ConfigAudio::main().GetAudio(key);
    // A key without a configured sound is passed over silently.
    if (Common::isBlankString(path)) return;
    LOG_DEBUG("AudioPlay PlayByKey filepath={} key={}", path, key);
    PlayFile(path);
}

void AudioPlay::PlayAudioClip(const AudioClipPtr& clip, Callback<> onEnd) {
    // The switch is read here again because a fetched clip does not come through PlayFile, and the
    // switch may have been turned off during the fetch.
    if (!clip || !isOn()) return onEnd();
    audioSource_->PlayOneShot(clip, std::move(onEnd));
}

void AudioPlay::PlayUrl(const std::string& url, Callback<> onEnd) {
    const Platform2& flags = Platform2::main();
    if (flags.isWinUWP) {
        // The host's player takes over, and its end is not waited for.
        MediaPlayer::main().Open(url);
        return onEnd();
    }
    const std::string shownUrl = UrlForLog(url);
    if (!flags.isAndroid && !flags.isiOS) {
        LOG_DEBUG("PlayUrl:url={}", shownUrl);
        // The editor stops here without a request; another desktop build goes on to fetch.
        if (flags.isEditor) return onEnd();
    }
    HttpCall call;
    call.url = url;
    // On a slow network the sounds of screens that were left would otherwise hold up the requests of the one shown.
    fetch_ = std::make_unique<Tracked>();
    // Replacing `fetch_` dropped the earlier request, so its response handler will not run and its
    // end is reported from here. If B is asked for while A is loading, A's `onEnd` runs now and
    // B's is kept.
    std::exchange(fetchEnd_, onEnd)();
    HttpClient::main().Send(*fetch_, std::move(call), [this, shownUrl, onEnd](HttpResponse response) {
        // Cleared first, so that a later PlayUrl does not report this finished fetch as dropped
        // and call `onEnd` twice.
        fetchEnd_ = {};
        // If decoding yields no clip, PlayAudioClip still calls `onEnd`.
        if (response.ok()) return PlayAudioClip(DecodeAudioClip(std::move(response.body), shownUrl), onEnd);
        LOG_ERROR("The sound {} could not be fetched (status {}) {}", shownUrl, response.status, response.error);
        onEnd();
    });
}

void AudioPlay::Play() {
    LOG_DEBUG("AudioPlay play()");
    audioSource_->Play();
}

void AudioPlay::Pause() {
    if (audioSource_->isPlaying()) audioSource_->Pause();
}

void AudioPlay::Stop() {
    audioSource_->Stop();
}

}  // namespace pintu
