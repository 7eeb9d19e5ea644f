#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Strings.h"
#include "engine/scene/Component.h"

namespace pintu {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

/// Decodes WAV, OGG or MP3. None, after an error that names `source`, when it is no sound.
AudioClipPtr DecodeAudioClip(Bytes bytes, std::string_view source);
/// The built-in sound of that path (no extension); none when it is missing.
AudioClipPtr LoadAudioClip(std::string_view resourcePath);

/// Plays sounds. Without a sound device it is silent and otherwise behaves the same.
class AudioSource : public Component {
public:
    /// Plays `clip` from where it was paused, else from its start. It is streamed, by one source at a time.
    void Play();
    void Pause();
    void Stop();
    bool isPlaying() const;
    /// Plays a clip once, over whatever else plays; `onEnd` is called when its time is over.
    void PlayOneShot(const AudioClipPtr& sound, Callback<> onEnd = {});

    AudioClipPtr clip;
    bool loop = false;

protected:
    void OnDestroy() override;
    void OnApplicationPause(bool isPaused) override;

private:
    double position() const;

    /// The clip that plays or is paused.
    AudioClipPtr current_;
    /// When its beginning was, on the run's clock; none while it does not play.
    std::optional<double> startTime_;
    double pausedAt_ = 0;
    bool resumesWithApp_ = false;
};

}  // namespace pintu
