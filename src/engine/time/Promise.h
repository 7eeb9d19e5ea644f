#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/time/Routine.h"
#include "engine/time/Scheduler.h"

namespace pintu {

/// Turns a callback into something that one task can await. Copies share one result, and only the first result counts.
///
///     Promise<int> answer(10);                                    // Gives up after ten seconds.
///     Ask([answer](int value) { answer.Resolve(value); });
///     const std::optional<int> value = co_await answer;           // None when the time ran out.
template <class T>
class Promise {
public:
    explicit Promise(double timeLimit) : timeLimit_(timeLimit) {}

    void Resolve(std::optional<T> value) const {
        const auto state = state_;
        if (std::exchange(state->isSettled, true)) return;
        state->value = std::move(value);
        state->resume();
    }

    bool await_ready() const { return state_->isSettled; }
    template <class TaskPromise>
    void await_suspend(std::coroutine_handle<TaskPromise> waiting) const {
        state_->resume = Resumer(waiting);
        CallAfter(state_->resume.owner(), timeLimit_, [self = *this] { self.Resolve(std::nullopt); });
    }
    std::optional<T> await_resume() const { return std::move(state_->value); }

private:
    struct State {
        bool isSettled = false;
        std::optional<T> value;
        Resumer resume;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
    double timeLimit_;
};

}  // namespace pintu
