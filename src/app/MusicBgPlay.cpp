/*
 * Drives one AudioSource, which OnCreate adds to the component's own object, and keeps a run-wide
 * handle through which static callers reach the player. The stored switch decides whether OnStart
 * plays anything. SetOn writes the switch first and then acts on the player.
 */
#include "app/MusicBgPlay.h"

#include "app/AppRes.h"
#include "app/AppString.h"
#include "app/AudioCache.h"
#include "app/Common.h"
#include "app/Platform2.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(MusicBgPlay, Component);

MusicBgPlay* MusicBgPlay::main() {
    return RunLocal<Handle<MusicBgPlay>>();
}

bool MusicBgPlay::isOn() {
    return Common::GetBool(AppString::STR_KEY_BACKGROUND_MUSIC);
}

void MusicBgPlay::SetOn(bool isOn) {
    Common::SetBool(AppString::STR_KEY_BACKGROUND_MUSIC, isOn);
    // Without a player the choice is still stored, and OnStart heeds it later.
    if (MusicBgPlay* player = main()) isOn ? player->PlayMusicBg() : player->Stop();
}

void MusicBgPlay::OnCreate() {
    RunLocal<Handle<MusicBgPlay>>() = this;
    audioSource_ = &object().AddComponent<AudioSource>();
}

void MusicBgPlay::OnStart() {
    LOG_DEBUG("MusicBgPlay Start");
    if (isOn()) PlayMusicBg();
}

void MusicBgPlay::PlayMusicBg() {
    // No clip is set here on the mono player, and nothing starts.
    if (Platform2::main().isMonoPlayer) return;
    audioSource_->clip = AudioCache::main().Load(AppRes::AUDIO_BG);
    audioSource_->Play();
}

// Plays the clip already set; unlike PlayMusicBg, it loads none and asks nothing of the platform.
void MusicBgPlay::Play() {
    LOG_DEBUG("AudioPlay play()");
    audioSource_->Play();
}

void MusicBgPlay::Pause() {
    if (audioSource_->isPlaying()) audioSource_->Pause();
}

void MusicBgPlay::Stop() {
    audioSource_->Stop();
}

}  // namespace pintu
