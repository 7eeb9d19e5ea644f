#pragma once

#include <map>

#include "engine/core/Random.h"
#include "support/Driver.h"

namespace pintu {

/// A small child: taps, drags, presses Back, turns the screen and wanders off, at random but by a seed. It aims at
/// what can be touched often enough to get deep into the app, and it never agrees to quit.
class Monkey {
public:
    Monkey(Driver& driver, uint64_t seed) : driver_(driver) { random_.Seed(seed); }

    void Run(int events);
    /// For each component class, in how many of the samples taken along the way it was on the screen.
    const std::map<std::string, int>& seen() const { return seen_; }

private:
    void Act();
    void DragSomething();
    Vector2 AnyPoint();
    /// The middle of something that a touch would reach now, else any point.
    Vector2 TouchablePoint();
    void TakeSample();

    Driver& driver_;
    Random random_;
    std::map<std::string, int> seen_;
};

}  // namespace pintu
