#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/Engine.h"
#include "engine/audio/AlsaErrors.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/time/Dispatcher.h"
#include "engine/time/Scheduler.h"

namespace pintu {

/// Decoding the music is most of what a still screen costs. Our soft mono sounds and speech need no higher rate.
constexpr int kRate = 22050;
/// 46 ms: a tap still sounds at once, and the sound thread seldom wakes.
constexpr int kBufferFrames = 1024;

class Mixer::Device {
public:
    /// Tries the named driver, or the system's own for none.
    static DevicePtr Open(const char* driver, int bufferFrames, int channels) {
        if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        RouteAlsaErrorsToLog();
        const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!hasDriver) return nullptr;
        if (LIBMIXER(Mix_OpenAudio)(kRate, MIX_DEFAULT_FORMAT, 1, bufferFrames) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        LIBMIXER(Mix_AllocateChannels)(channels);
        return std::make_shared<Device>();
    }

    ~Device() {
        LIBMIXER(Mix_CloseAudio)();
        LIBMIXER(Mix_Quit)();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

Mixer& Mixer::main() {
    return RunLocal<Mixer>();
}

Mixer::Mixer() {
    // Loading the sound libraries any sooner would hold up the first screen.
    if (Engine::main().hasWindow()) {
        CallAfter(*this, 0.1, [this] { StartOpening(); });
    } else {
        StartOpening();
    }
}

Mixer::DevicePtr Mixer::device() {
    StartOpening();
    return device_.get();
}

void Mixer::StartOpening() {
    if (device_.valid()) return;
    const int channels = static_cast<int>(effects_.size());
    if (!Engine::main().hasWindow()) {
        // Closing waits for a buffer to play out; a short one lets runs follow each other quickly.
        device_ = std::async(std::launch::deferred, &Device::Open, "dummy", 128, channels);
        device_.wait();
        isReady_ = true;
        return;
    }
    device_ = std::async(std::launch::async, [this, channels, owner = Owner(*this), &dispatcher = Dispatcher::main()] {
        DevicePtr device = Device::Open(nullptr, kBufferFrames, channels);
        if (!device) {
            LOG_INFO("No sound device; the game is silent");
            device = Device::Open("dummy", 4096, channels);
        }
        dispatcher.Post(owner, [this] {
            device_.wait();
            isReady_ = true;
            std::exchange(onReady_, {})();
        });
        // This thread is not one of SDL's own, so SDL would never free what it kept for it, such as its last error.
        SDL_TLSCleanup();
        return device;
    });
}

Mixer::~Mixer() {
    if (device_.valid()) device_.wait();
}

void Mixer::WhenReady(Callback<> action) {
    isReady_ ? action() : onReady_.Add(std::move(action));
}

void Mixer::PlayTrack(Owner player, const AudioClipPtr& clip, double fromSeconds, bool loop) {
    Mix_Music* stream = clip->stream();
    if (!stream) return;
    if (LIBMIXER(Mix_FadeInMusicPos)(stream, loop ? -1 : 1, 0, fromSeconds) != 0) {
        LOG_ERROR("Cannot play {}: {}", clip->source(), Mix_GetError());
    }
    track_ = {std::move(player), clip};
}

void Mixer::StopTrack(const Owner& player) {
    if (!track_.clip || track_.player != player) return;
    LIBMIXER(Mix_HaltMusic)();
    track_ = {};
}

void Mixer::PlayEffect(Owner player, const AudioClipPtr& clip) {
    Mix_Chunk* samples = clip->samples();
    const int channel = samples ? LIBMIXER(Mix_PlayChannel)(-1, samples, 0) : -1;
    if (channel >= 0) effects_.at(channel) = {std::move(player), clip};
}

void Mixer::StopEffects(const Owner& player) {
    for (int channel = 0; channel < std::ssize(effects_); ++channel) {
        if (!effects_[channel].clip || effects_[channel].player != player) continue;
        LIBMIXER(Mix_HaltChannel)(channel);
        effects_[channel] = {};
    }
}

}  // namespace pintu
