#pragma once

#include <chrono>

namespace pintu {

/// Real time since it was made, for traces of how long a step took. The game itself goes by the Clock.
class Stopwatch {
public:
    int milliseconds() const { return static_cast<int>((Time::now() - start_) / std::chrono::milliseconds(1)); }

private:
    using Time = std::chrono::steady_clock;
    Time::time_point start_ = Time::now();
};

}  // namespace pintu
