/*
 * Each tween is a routine that waits a frame, adds the clock's delta and passes eased progress to
 * a step function. The object tweens read their starting value when called and then set a blend of
 * start and goal, so other changes to that property are overwritten while they run.
 */
#include "engine/time/Tween.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/time/Clock.h"
#include "engine/time/Routine.h"

namespace pintu {
namespace {

Task<> Play(Owner owner, float seconds, Ease ease, std::function<void(float)> step, std::function<void()> onComplete) {
    constexpr float kRounding = 1e-5f;
    for (float elapsed = 0;;) {
        co_await NextFrame();
        elapsed += Clock::main().deltaTime();
        // Tested before the division, so a duration of zero or less goes straight to the final
        // step. The allowance keeps rounding from costing an extra frame: 0.1 s at 60 frames a
        // second ends on the sixth.
        if (elapsed + kRounding >= seconds) break;
        step(Eased(ease, elapsed / seconds));
    }
    step(1);
    // The last step may itself have ended the owner.
    if (onComplete && owner.isAlive()) onComplete();
}

Tween Between(Object& object, void (Object::*set)(Vector3), Vector3 from, Vector3 to, float seconds, Ease ease) {
    // The object is held by reference; it is also the owner, so no step runs once it is gone.
    return Tween::Run(object, seconds, ease, [=, &object](float t) { (object.*set)(glm::mix(from, to, t)); });
}

}  // namespace

float Eased(Ease ease, float t) {
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear:
            break;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - rest * rest;
        case Ease::InOutQuad:
            // Both halves meet at 0.5; at 0.75 the result is 1 - 2 * 0.0625 = 0.875.
            return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::OutCubic:
            return 1 - rest * rest * rest;
        case Ease::OutBack: {
            constexpr float kOvershoot = 1.70158f;  // A tenth past the goal.
            return 1 - (kOvershoot + 1) * rest * rest * rest + kOvershoot * rest * rest;
        }
    }
    return t;
}

Tween Tween::Run(Owner owner, float seconds, Ease ease, std::function<void(float)> step,
                 std::function<void()> onComplete) {
    Tween tween;
    tween.routine_ = StartRoutine(owner, Play(owner, seconds, ease, std::move(step), std::move(onComplete)));
    return tween;
}

Tween Tween::Move(Object& object, Vector3 worldPosition, float seconds, Ease ease) {
    return Between(object, &Object::SetPosition, object.position(), worldPosition, seconds, ease);
}

Tween Tween::MoveLocal(Object& object, Vector3 localPosition, float seconds, Ease ease) {
    return Between(object, &Object::SetLocalPosition, object.localPosition(), localPosition, seconds, ease);
}

Tween Tween::Scale(Object& object, Vector3 localScale, float seconds, Ease ease) {
    return Between(object, &Object::SetLocalScale, object.localScale(), localScale, seconds, ease);
}

Tween Tween::Rotate(Object& object, Vector3 angles, float seconds, Ease ease) {
    Vector3 from = object.localRotation();
    // Shifts the start by whole turns to within 180 degrees of the goal: from 350 to 10 the
    // remainder of 340 is -20, so it starts at -10 and turns 20 degrees forward.
    for (int axis = 0; axis < 3; ++axis) from[axis] = angles[axis] + std::remainder(from[axis] - angles[axis], 360.f);
    return Between(object, &Object::SetLocalRotation, from, angles, seconds, ease);
}

bool Tween::isRunning() const {
    return routine_ && routine_->isRunning();
}

void Tween::Kill() {
    // This only expires the routine; the step and what it captured live on until the scheduler
    // drops it.
    if (routine_) routine_->Stop();
}

}  // namespace pintu
