#pragma once

#include "engine/core/Handle.h"
#include "engine/time/Task.h"

namespace pintu {

/// A running task with an owner. It is never resumed after the owner is gone, and is then destroyed where it waits.
class Routine : public Tracked, public std::enable_shared_from_this<Routine> {
public:
    Routine(Owner owner, Task<> task) : owner_(std::move(owner)), task_(std::move(task)) {}

    void Start();
    void Stop() { Expire(); }
    bool isRunning() const { return isAlive() && owner_.isAlive(); }

private:
    friend class Resumer;
    void Resume(std::coroutine_handle<> waiting);

    Owner owner_;
    Task<> task_;
};

/// Runs the task now, up to its first wait. The handle reads as none once the task has ended.
Handle<Routine> StartRoutine(Owner owner, Task<> task);

/// Continues a waiting task, provided that its routine still runs. Awaitables are built on it.
class Resumer {
public:
    Resumer() = default;
    template <class Promise>
    explicit Resumer(std::coroutine_handle<Promise> waiting) : routine_(waiting.promise().routine), waiting_(waiting) {}

    void operator()() const;
    void After(double seconds) const;
    Owner owner() const;

private:
    std::weak_ptr<Routine> routine_;
    std::coroutine_handle<> waiting_;
};

/// `co_await Seconds(0.5)` continues in the first later frame by which that much time has passed.
class Seconds {
public:
    explicit Seconds(double seconds) : seconds_(seconds) {}

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) const {
        Resumer(waiting).After(seconds_);
    }
    void await_resume() const {}

private:
    double seconds_;
};

inline Seconds NextFrame() {
    return Seconds(0);
}

}  // namespace pintu
