/*
 * Plays the flip as a routine: one tween turns the front, the routine waits frame by frame for its
 * end, then a second tween turns the back. The first component created is kept in a run-local
 * record, where main finds it.
 */
#include "uikit/action/AnimateCommon.h"

#include "engine/core/RunLocal.h"
#include "engine/scene/Fields.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"

namespace pintu {
namespace {

struct MainAnimator {
    Handle<AnimateCommon> instance;
};

}  // namespace

PINTU_COMPONENT(AnimateCommon, Component);

AnimateCommon* AnimateCommon::main() {
    return RunLocal<MainAnimator>().instance;
}

void AnimateCommon::OnCreate() {
    // Fills only an empty place, so a later component does not displace the first.
    if (!main()) RunLocal<MainAnimator>().instance = this;
}

void AnimateCommon::RunFlipH(Object& front, Object& back, float duration) {
    StartRoutine(*this, Flip(&front, &back, duration, true));
}

void AnimateCommon::RunFlipV(Object& front, Object& back, float duration) {
    StartRoutine(*this, Flip(&front, &back, duration, false));
}

// Takes handles, not references, because the objects may go away while the routine waits.
Task<> AnimateCommon::Flip(Handle<Object> front, Handle<Object> back, float duration, bool horizontal) {
    front->SetLocalRotation(Vector3(0));
    const Tween turning = Tween::Rotate(*front, horizontal ? Vector3(0, 90, 0) : Vector3(90, 0, 0), duration);
    while (turning.isRunning()) co_await NextFrame();
    // This tween is not awaited, so the task ends as the second half begins. It starts from the
    // rotation that `back` has now: edge-on if it is the same object as `front`.
    if (back) Tween::Rotate(*back, Vector3(0), duration);
}

}  // namespace pintu
