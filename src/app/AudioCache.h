#pragma once

#include "app/PathCache.h"
#include "engine/audio/AudioSource.h"

namespace pintu {

/// Loads each built-in sound once per run.
class AudioCache : public PathCache<AudioClipPtr> {
public:
    static AudioCache& main();

    /// The path may carry an extension. None when the sound is missing.
    AudioClipPtr Load(const std::string& path);
};

}  // namespace pintu
