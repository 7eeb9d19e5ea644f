/*
 * Threads append actions to a queue under a lock, and RunPosted takes the whole batch and runs it
 * in posting order, skipping those whose owner has gone.
 */
#include "engine/time/Dispatcher.h"

#include <utility>

#include "engine/core/Faults.h"
#include "engine/core/RunLocal.h"
#include "engine/time/Scheduler.h"

namespace pintu {

Dispatcher& Dispatcher::main() {
    return RunLocal<Dispatcher>();
}

void Dispatcher::Post(Owner owner, std::function<void()> action) {
    const std::lock_guard lock(lock_);
    posted_.emplace_back(std::move(owner), std::move(action));
    // Called with the lock held, so the waker must not call back into this dispatcher.
    if (waker_) waker_();
}

void Dispatcher::RunPosted() {
    std::unique_lock lock(lock_);
    const auto posted = std::exchange(posted_, {});
    // Actions run unlocked, so they may post again; what they post waits for the next batch.
    lock.unlock();
    for (const auto& [owner, action] : posted) {
        RequestFrame();
        if (owner.isAlive()) Faults::Guard(action);
    }
}

bool Dispatcher::isBusy() const {
    // Workers post before they let go, so the count is read first.
    if (busy_.use_count() > 1) return true;
    const std::lock_guard lock(lock_);
    return !posted_.empty();
}

void Dispatcher::SetWaker(std::function<void()> waker) {
    const std::lock_guard lock(lock_);
    waker_ = std::move(waker);
}

}  // namespace pintu
