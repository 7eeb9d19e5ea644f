#pragma once

#include <string>

namespace pintu {

/// Plays sounds through the scene's object "AudioPlayer", whatever the sound switch says.
class AudioUtil {
public:
    static void PlayFileResource(const std::string& file);
};

}  // namespace pintu
