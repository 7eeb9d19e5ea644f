#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>

#include "engine/audio/Mixer.h"

namespace pintu {

/// An encoded sound. It is decoded only when it is played: whole as an effect, bit by bit as the track.
class AudioClip {
public:
    AudioClip(Bytes bytes, std::string source) : bytes_(std::move(bytes)), source_(std::move(source)) {}

    const std::string& source() const { return source_; }
    /// Each waits for the device, and answers none, after one error in the log, when the bytes are no sound.
    Mix_Chunk* samples();
    Mix_Music* stream();
    /// 0 until it has been decoded either way.
    double seconds() const { return seconds_; }

private:
    SDL_RWops* Open();
    void ReportFault();

    Bytes bytes_;
    std::string source_;
    double seconds_ = 0;
    bool isFaulty_ = false;
    Mixer::DevicePtr device_;
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples_{nullptr, Mix_FreeChunk};
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream_{nullptr, Mix_FreeMusic};
};

}  // namespace pintu
