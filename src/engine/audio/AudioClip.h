#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <variant>

#include "engine/audio/Mixer.h"
#include "engine/core/LateLibrary.h"
#include "engine/storage/Files.h"

#define LIBMIXER(function) PINTU_LATE("libSDL2_mixer-2.0.so.0", function)

namespace pintu {

/// An encoded sound, in memory or in a file. It is decoded only when it is played: whole as an effect, bit by bit as
/// the track, which a file then need not hold in memory.
class AudioClip {
public:
    AudioClip(Bytes bytes, std::string source) : encoded_(std::move(bytes)), source_(std::move(source)) {}
    AudioClip(files::Path file, std::string source) : encoded_(std::move(file)), source_(std::move(source)) {}

    const std::string& source() const { return source_; }
    /// Each waits for the device, and answers none, after one error in the log, when the bytes are no sound.
    Mix_Chunk* samples();
    Mix_Music* stream();
    /// 0 until it has been decoded either way.
    double seconds() const { return seconds_; }

private:
    struct Free {
        void operator()(Mix_Chunk* samples) const { LIBMIXER(Mix_FreeChunk)(samples); }
        void operator()(Mix_Music* stream) const { LIBMIXER(Mix_FreeMusic)(stream); }
        void operator()(SDL_RWops* reader) const { SDL_RWclose(reader); }
    };
    /// Ours to close: the mixer does not close it on each of its ways to fail.
    using Reader = std::unique_ptr<SDL_RWops, Free>;

    Reader Open();
    void ReportFault();

    std::variant<Bytes, files::Path> encoded_;
    std::string source_;
    double seconds_ = 0;
    bool isFaulty_ = false;
    Mixer::DevicePtr device_;
    std::unique_ptr<Mix_Chunk, Free> samples_;
    Reader streamReader_;
    std::unique_ptr<Mix_Music, Free> stream_;
};

}  // namespace pintu
