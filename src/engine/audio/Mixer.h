#pragma once

#include <array>
#include <future>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"

namespace pintu {

/// The run's sound output: one streamed track and a few effects over it. A real device can take long to open, so that
/// happens off the main thread. Without a window or a device the sound goes nowhere.
class Mixer : public Tracked {
public:
    /// The open device. Whatever was decoded for it keeps it open.
    class Device;
    using DevicePtr = std::shared_ptr<Device>;

    static Mixer& main();
    Mixer();
    ~Mixer() override;

    /// Runs the action once the device is open: at once, except in the first moments of a run.
    void WhenReady(Callback<> action);
    /// Waits for the device. None when not even a silent one can be had.
    DevicePtr device();

    /// Takes the track over from whoever had it.
    void PlayTrack(Owner player, const AudioClipPtr& clip, double fromSeconds, bool loop);
    void StopTrack(const Owner& player);
    void PlayEffect(Owner player, const AudioClipPtr& clip);
    void StopEffects(const Owner& player);

private:
    struct Voice {
        Owner player;
        AudioClipPtr clip;
    };

    void StartOpening();

    std::shared_future<DevicePtr> device_;
    bool isReady_ = false;
    Event<> onReady_;
    Voice track_;
    std::array<Voice, 16> effects_;
};

}  // namespace pintu
