/*
 * Drives a task from wait to wait. Start gives the outermost task a weak link to its routine,
 * awaited tasks inherit it, and a Resumer follows it back to Resume, doing nothing if the routine
 * has been destroyed.
 */
#include "engine/time/Routine.h"

#include "engine/core/Faults.h"
#include "engine/time/Scheduler.h"

namespace pintu {

void Routine::Start() {
    task_.coroutine_.promise().routine = weak_from_this();
    Resume(task_.coroutine_);
}

void Routine::Resume(std::coroutine_handle<> waiting) {
    if (!isRunning()) return;
    waiting.resume();
    // The handle resumed may belong to a nested task, so the end is judged by the outermost one.
    if (!task_.coroutine_.done()) return;
    Expire();
    // Rethrows what the task failed with, inside the guard.
    Faults::Guard([this] { task_.await_resume(); });
}

Handle<Routine> StartRoutine(Owner owner, Task<> task) {
    const auto routine = std::make_shared<Routine>(std::move(owner), std::move(task));
    Scheduler::main().Keep(routine);
    routine->Start();
    return routine.get();
}

void Resumer::operator()() const {
    if (const auto routine = routine_.lock()) routine->Resume(waiting_);
}

void Resumer::After(double seconds) const {
    CallAfter(owner(), seconds, *this);
}

Owner Resumer::owner() const {
    const auto routine = routine_.lock();
    return routine ? Owner(*routine) : Owner();
}

}  // namespace pintu
