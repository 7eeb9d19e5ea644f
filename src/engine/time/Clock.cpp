/*
 * Keeps one running time in seconds and derives the calendar from it through a stored offset, so
 * both move together, and only in Advance.
 */
#include "engine/time/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/RunLocal.h"

namespace pintu {

Clock& Clock::main() {
    return RunLocal<Clock>();
}

int64_t Clock::localTimeMs() const {
    return localTimeAtZeroMs_ + std::llround(now_ * 1000);
}

void Clock::SetLocalTimeMs(int64_t milliseconds) {
    // Stores the calendar's reading at time zero: setting 10000 at 2.5 s keeps 7500, which reads
    // 11500 at 4 s.
    localTimeAtZeroMs_ = milliseconds - std::llround(now_ * 1000);
}

void Clock::FollowSystemTime() {
    using namespace std::chrono;
    const auto utc = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(utc);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The zone's offset is taken once, so a later daylight saving change shows only after another
    // call.
    SetLocalTimeMs(duration_cast<milliseconds>(utc.time_since_epoch()).count() + local.tm_gmtoff * 1000);
}

void Clock::Advance(double deltaTime, double slept) {
    now_ += deltaTime + slept;
    deltaTime_ = static_cast<float>(deltaTime);
    ++frame_;
}

}  // namespace pintu
