/*
 * Advances an action from frame to frame and ends it. Each OnFrame of an action that is not paused
 * brings the progress up to date, then calls the derived UpdateAction, then checks for the end, so
 * the last step is still drawn with percentage at 1. A looping action then starts again from 0,
 * any other reports and removes itself.
 */
#include "uikit/action/ActionBase.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"

namespace pintu {

PINTU_COMPONENT(ActionBase, Component);

void ActionBase::Describe(Fields<ActionBase>& fields) {
    fields.Optional("target", &ActionBase::target)
        .Field("duration", &ActionBase::duration)
        .Field("isLoop", &ActionBase::isLoop)
        .Field("isPaused", &ActionBase::isPaused)
        .Handler("Run", &ActionBase::Run)
        .Handler("Pause", &ActionBase::Pause);
}

void ActionBase::Run() {
    // The elapsed time is kept, so an action that was paused goes on from where it stopped.
    isPaused = false;
    RequestFrame();
}

void ActionBase::OnFrame() {
    if (isPaused) return;
    RequestFrame();
    isRunning_ = true;
    if (isUpdateByPercent) UpdatePercentage();
    UpdateAction();
    if (percentage >= 1) OnFinish();
}

void ActionBase::UpdatePercentage() {
    runningTime_ += Clock::main().deltaTime();
    // Avoids a division by zero. The percentage stays as it was, so a zero duration does not end
    // the action by itself.
    if (duration == 0) return;
    // With a duration of 2, a running time of 0.5 gives 0.25, and 2.1 is capped at 1.
    percentage = std::min(runningTime_ / duration, 1.f);
    LOG_DEBUG("UpdatePercentage:percentage={}", percentage);
}

void ActionBase::OnFinish() {
    isRunning_ = false;
    if (isLoop) {
        runningTime_ = 0;
        percentage = 0;
        return;
    }
    // The derived class sets the final look first, then the callback sees it. Destroy comes last
    // because both steps before it still use this component.
    Pause();
    OnActionComplete();
    callbackComplete(object());
    Destroy();
}

void ActionBase::ShowTarget(bool isShown) {
    if (target) target->SetActive(isShown);
}

}  // namespace pintu
