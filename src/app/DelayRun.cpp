/*
 * Waits and then runs an action, as a routine that the caller starts.
 */
#include "app/DelayRun.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/time/Routine.h"

namespace pintu {

PINTU_COMPONENT(DelayRun, Component);

void DelayRun::Describe(Fields<DelayRun>& fields) {
    fields.Handler("OnClick", &DelayRun::OnClick);
}

// The action is taken by value, so the routine still owns it after the wait.
Task<> DelayRun::Run(std::function<void()> action, double delaySeconds) {
    co_await Seconds(delaySeconds);
    action();
}

void DelayRun::OnClick() {
    StartRoutine(*this, Run([] { LOG_DEBUG("test DelayInvoke"); }, 0.1));
}

}  // namespace pintu
