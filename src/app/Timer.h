#pragma once

#include "app/Common.h"
#include "engine/time/Clock.h"

namespace pintu {

/// The frame's length and the local time, in milliseconds and in seconds.
class Timer {
public:
    static float delta() { return deltaSecond() * 1000; }
    static float deltaSecond() { return Clock::main().deltaTime(); }
    static int64_t curTime() { return Common::GetCurrentTimeMs(); }
    static int64_t curTimeSecond() { return Common::GetCurrentTimeSecond(); }
};

}  // namespace pintu
