#pragma once

#include <map>

#include "engine/core/Random.h"
#include "support/Player.h"
#include "support/TempFolder.h"

namespace pintu {

/// A small child: taps, drags, presses Back, turns the screen and wanders off, at random but by a seed. It aims at
/// what can be touched often enough to get deep into the app, now and then an older child helps it over a level or
/// the parent gate, and it never agrees to quit.
class Monkey {
public:
    Monkey(Driver& driver, uint64_t seed);

    void Run(int events);
    /// For each component class, at how many events it was on the screen.
    const std::map<std::string, int>& seen() const { return seen_; }
    /// How often it got to a "win" and through a "gate", and at how many events a "photo" or "net picture" was in play.
    const std::map<std::string, int>& reached() const { return reached_; }

private:
    void Act();
    void DragSomething();
    /// False when the help came to nothing.
    bool GetHelp();
    bool GoHome();
    bool TapIfReachable(std::string_view namePrefix);
    Vector2 AnyPoint();
    /// The middle of something that a touch would reach now, else any point.
    Vector2 TouchablePoint();
    template <class Items>
    const auto& AnyOf(const Items& items) {
        return items[random_.Range(0, static_cast<int>(std::size(items)))];
    }
    void TakeSample();

    Driver& driver_;
    Player player_{driver_};
    Random random_;
    TempFolder album_;
    /// What the photo picker may answer, sound or not.
    std::vector<std::string> photos_;
    std::map<std::string, int> seen_;
    std::map<std::string, int> reached_;
};

}  // namespace pintu
