#pragma once

#include <cstdint>
#include <random>

namespace pintu {

/// The run's one source of chance. The same seed gives the same game.
class Random {
public:
    static Random& main();

    void Seed(uint64_t seed) { generator_.seed(seed); }
    /// From `min` up to but not including `max`; `min` when that range is empty.
    int Range(int min, int max);
    float Range(float min, float max);

private:
    std::mt19937_64 generator_;
};

}  // namespace pintu
