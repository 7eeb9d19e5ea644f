/*
 * Decodes a sound on first use, as a whole effect or as a stream, and keeps the result for later
 * calls. Both ways read through Open, which waits for the device, and a failure in either is
 * final.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace pintu {

AudioClipPtr DecodeAudioClip(Bytes bytes, std::string_view source) {
    auto clip = std::make_shared<AudioClip>(std::move(bytes), std::string(source));
    return clip->samples() ? clip : nullptr;
}

AudioClipPtr LoadAudioClip(std::string_view resourcePath) {
    auto file = Resources::main().Find(resourcePath, Resources::Kind::Sound);
    return file ? std::make_shared<AudioClip>(std::move(*file), std::string(resourcePath)) : nullptr;
}

Mix_Chunk* AudioClip::samples() {
    if (samples_ || isFaulty_) return samples_.get();
    samples_.reset(LIBMIXER(Mix_LoadWAV_RW)(Open().get(), SDL_FALSE));
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (samples_ && LIBMIXER(Mix_QuerySpec)(&rate, &format, &channels)) {
        // Bytes to seconds: 44100 bytes of 16-bit mono at 22050 Hz are 352800 bits / 352800 bits
        // per second = 1 s.
        seconds_ = samples_->alen * 8.0 / (SDL_AUDIO_BITSIZE(format) * channels * rate);
    } else {
        ReportFault();
    }
    return samples_.get();
}

Mix_Music* AudioClip::stream() {
    if (stream_ || isFaulty_) return stream_.get();
    // Kept as a member because the music goes on reading from it while it plays.
    streamReader_ = Open();
    stream_.reset(LIBMIXER(Mix_LoadMUS_RW)(streamReader_.get(), SDL_FALSE));
    if (stream_) {
        // SDL_mixer answers a negative number for an unknown length, which becomes 0.
        seconds_ = std::max(LIBMIXER(Mix_MusicDuration)(stream_.get()), 0.0);
    } else {
        ReportFault();
    }
    return stream_.get();
}

AudioClip::Reader AudioClip::Open() {
    device_ = Mixer::main().device();
    if (!device_) return Reader(nullptr);
    if (const auto* file = std::get_if<files::Path>(&encoded_)) return Reader(SDL_RWFromFile(file->c_str(), "rb"));
    const Bytes& bytes = std::get<Bytes>(encoded_);
    // The reader does not copy the bytes, so encoded_ must stay unchanged while it is in use.
    return Reader(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

void AudioClip::ReportFault() {
    isFaulty_ = true;
    LOG_ERROR("Cannot decode the sound {}: {}", source_, Mix_GetError());
}

}  // namespace pintu
