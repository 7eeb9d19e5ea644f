#pragma once

#include "support/Driver.h"

namespace pintu {

class Draggable;

/// Somebody who knows the app, in either edition, and uses nothing but a finger and the Back key.
class Player {
public:
    explicit Player(Driver& driver) : driver_(driver) {}

    /// Finds the way from any screen into a level, and plays it until its win is shown. Throws at a dead end.
    void WinALevel();
    /// One press on that way; answers what it pressed.
    std::string StepTowardsALevel();

    /// The pieces of the board on the screen that are still to be placed, in an order that wins.
    static std::vector<Draggable*> LoosePieces();
    /// Drags the piece onto its place; false when a finger cannot get at it.
    bool Place(const Draggable& piece);
    /// Places pieces for as long as it can; true when that has won the level.
    bool Solve();
    /// Types the right answer; true when that has closed a parent gate.
    bool PassGate();

    /// Whether a touch at that point would go to the object.
    static bool Reaches(Vector2 point, const Object& object);

private:
    Driver& driver_;
};

}  // namespace pintu
