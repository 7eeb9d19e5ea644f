#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"

namespace pintu {

/// Plays sound effects and speech clips, while the stored sound switch is on.
class AudioPlay : public Component {
public:
    /// The one on the scene root.
    static AudioPlay* main();
    /// The stored sound switch.
    static bool isOn();
    static void SetOn(bool isOn);

    void PlayFile(const std::string& audiofile);
    void PlayBtnSound();
    void PlayByKey(const std::string& key);
    /// `onEnd` is called when the clip is over, and at once when nothing is played.
    void PlayAudioClip(const AudioClipPtr& clip, Callback<> onEnd = {});
    /// Fetches a clip and plays it. `onEnd` is called when it is over, or as soon as it is clear that it will not play:
    /// also when a later call drops this one's fetch, as only the latest sound asked for is fetched.
    void PlayUrl(const std::string& url, Callback<> onEnd = {});

    void Play();
    void Pause();
    void Stop();

protected:
    void OnCreate() override;

private:
    Handle<AudioSource> audioSource_;
    /// Owns the fetch under way, and is told when it is dropped.
    std::unique_ptr<Tracked> fetch_;
    Callback<> fetchEnd_;
};

}  // namespace pintu
