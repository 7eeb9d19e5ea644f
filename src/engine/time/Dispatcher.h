#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Handle.h"

namespace pintu {

/// Carries work from any thread to the main thread. Take `main()` on the main thread and hand it to the worker.
class Dispatcher {
public:
    /// Held while work outside the frame loop (a request, a worker thread) is in flight. A stepped clock waits for such
    /// work rather than racing past it. It may be released on any thread.
    using Busy = std::shared_ptr<void>;

    static Dispatcher& main();

    /// Queues the action for the next frame and wakes a sleeping frame loop. Any thread.
    void Post(Owner owner, std::function<void()> action);
    void RunPosted();

    Busy MarkBusy() const { return busy_; }
    bool isBusy() const;

    /// How a sleeping frame loop is woken; called on the posting thread.
    void SetWaker(std::function<void()> waker);

private:
    mutable std::mutex lock_;
    std::vector<std::pair<Owner, std::function<void()>>> posted_;
    std::function<void()> waker_;
    Busy busy_ = std::make_shared<char>();
};

}  // namespace pintu
