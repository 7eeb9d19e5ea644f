#include "engine/time/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/Faults.h"
#include "engine/core/RunLocal.h"
#include "engine/time/Clock.h"
#include "engine/time/Routine.h"

namespace pintu {
namespace {

/// Six frames of 1/60 s must count as 0.1 s, whichever way the sum and a float argument were rounded.
constexpr double kTolerance = 1e-6;

}  // namespace

Scheduler& Scheduler::main() {
    return RunLocal<Scheduler>();
}

void Scheduler::CallAfter(Owner owner, double seconds, std::function<void()> action) {
    const double due = Clock::main().now() + (seconds > 0 ? seconds : 0);
    calls_.emplace(DueTimeAndOrder(due, nextOrder_++), Call{std::move(owner), std::move(action)});
}

void Scheduler::Keep(std::shared_ptr<Routine> routine) {
    routines_.push_back(std::move(routine));
}

void Scheduler::RunDue() {
    std::vector<Call> due;
    const double now = Clock::main().now() + kTolerance;
    while (!calls_.empty() && calls_.begin()->first.first <= now) {
        due.push_back(std::move(calls_.extract(calls_.begin()).mapped()));
    }
    for (const Call& call : due) {
        if (!call.owner.isAlive()) continue;
        RequestFrame();  // A call may raise flags that something looks at once a frame.
        Faults::Guard(call.action);
    }

    // Ending a routine destroys its locals, which may start others: finish with the list first.
    const auto routines = routines_;
    std::erase_if(routines_, [](const auto& routine) { return !routine->isRunning(); });
}

std::optional<double> Scheduler::NextDue() {
    while (!calls_.empty() && !calls_.begin()->second.owner.isAlive()) calls_.extract(calls_.begin());
    if (calls_.empty()) return std::nullopt;
    return calls_.begin()->first.first;
}

bool Scheduler::TakeFrameRequest() {
    return std::exchange(isFrameRequested_, false);
}

void Scheduler::Clear() {
    const auto routines = std::exchange(routines_, {});
    const auto calls = std::exchange(calls_, {});
}

}  // namespace pintu
