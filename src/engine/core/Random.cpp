/*
 * Draws evenly spread random numbers from the run's generator.
 */
#include "engine/core/Random.h"

#include "engine/core/RunLocal.h"

namespace pintu {

Random& Random::main() {
    return RunLocal<Random>();
}

int Random::Range(int min, int max) {
    // The distribution includes its upper end, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    return max <= min ? min : std::uniform_int_distribution<int>(min, max - 1)(generator_);
}

float Random::Range(float min, float max) {
    return max <= min ? min : std::uniform_real_distribution<float>(min, max)(generator_);
}

}  // namespace pintu
