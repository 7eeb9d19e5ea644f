#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace pintu {

class Object;
class Routine;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutBack };

float Eased(Ease ease, float progress);

/// A change over time that dies with its owner. Copies name the same change; dropping one does not end it.
/// The first step is made in the next frame, and the last one lands exactly on the goal.
class Tween {
public:
    Tween() = default;

    /// Calls `step` once a frame with the eased progress from 0 to 1, and then `onComplete`.
    static Tween Run(Owner owner, float seconds, Ease ease, std::function<void(float)> step,
                     std::function<void()> onComplete = {});

    static Tween Move(Object& object, Vector3 worldPosition, float seconds, Ease ease = Ease::OutQuad);
    static Tween MoveLocal(Object& object, Vector3 localPosition, float seconds, Ease ease = Ease::OutQuad);
    static Tween Scale(Object& object, Vector3 localScale, float seconds, Ease ease = Ease::OutQuad);
    /// Turns each axis the shortest way to the given local angles, in degrees.
    static Tween Rotate(Object& object, Vector3 angles, float seconds, Ease ease = Ease::OutQuad);

    bool isRunning() const;
    /// Stops where it is, without `onComplete`.
    void Kill();

private:
    Handle<Routine> routine_;
};

}  // namespace pintu
