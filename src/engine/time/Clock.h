#pragma once

#include <cstdint>

namespace pintu {

/// The run's one clock. It moves only when the engine steps a frame, so tests decide how fast time goes.
class Clock {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    static Clock& main();

    /// Seconds since the run began.
    double now() const { return now_; }
    /// The seconds by which animations advance in this frame.
    float deltaTime() const { return deltaTime_; }
    int64_t frame() const { return frame_; }

    /// Milliseconds since 1970 on the local calendar (not UTC).
    int64_t localTimeMs() const;
    void SetLocalTimeMs(int64_t milliseconds);
    /// Sets the calendar from the machine's own clock and time zone.
    void FollowSystemTime();

    /// Begins a frame. `slept` seconds passed with nothing moving: timers count them, animations do not.
    void Advance(double deltaTime, double slept = 0);

private:
    double now_ = 0;
    float deltaTime_ = 0;
    int64_t frame_ = 0;
    int64_t localTimeAtZeroMs_ = 0;
};

}  // namespace pintu
