#pragma once

#include <memory>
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
    /// Plays `clip` from where it was paused, else from its start.
    void Play();
    void Pause();
    void Stop();
    bool isPlaying() const;
    /// Plays a clip once, over whatever else plays; `onEnd` is called when its time is over.
    void PlayOneShot(const AudioClipPtr& sound, Callback<> onEnd = {});

    AudioClipPtr clip;
    bool loop = false;
};

}  // namespace pintu
