#pragma once

#include "engine/audio/AudioSource.h"

namespace pintu {

/// Plays the background music, from the start of the scene when the stored music switch is on.
class MusicBgPlay : public Component {
public:
    /// The one in the start scene.
    static MusicBgPlay* main();
    /// The stored music switch. Setting it also starts or stops the music, as every music toggle does.
    static bool isOn();
    static void SetOn(bool isOn);

    void PlayMusicBg();
    void Play();
    void Pause();
    void Stop();
    bool isPlaying() const { return audioSource_->isPlaying(); }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Handle<AudioSource> audioSource_;
};

}  // namespace pintu
