#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/Handle.h"
#include "engine/time/Dispatcher.h"

namespace pintu {

/// Does work that would hold up a frame, such as reading a long answer, on a thread beside the frame loop, one job at a
/// time and in turn. Each result goes back to the main thread, to its owner, and to nobody once that owner is gone.
///
///     Worker::main().Run<Apps>(*this, [data = std::move(data)] { return Read(data); },
///                              [this](Apps apps) { Show(apps); });
class Worker {
public:
    static Worker& main();
    Worker();
    /// Waits for the job in hand; those still waiting are dropped.
    ~Worker();

    /// `work` runs on the worker thread and may touch nothing that the main thread uses; `done` runs on the main
    /// thread, in a later frame, unless the owner is gone by then.
    template <class T>
    void Run(Owner owner, std::function<T()> work, std::function<void(T)> done) {
        auto result = std::make_shared<std::optional<T>>();
        Queue(
            std::move(owner), [work = std::move(work), result] { *result = work(); },
            [done = std::move(done), result] { done(std::move(**result)); });
    }

private:
    struct Job {
        Owner owner;
        std::function<void()> work;
        std::function<void()> done;
        Dispatcher::Busy busy;
    };

    void Queue(Owner owner, std::function<void()> work, std::function<void()> done);
    void Serve(const std::stop_token& stop);

    Dispatcher& dispatcher_ = Dispatcher::main();  // Asked for first, so it outlives the thread.
    std::mutex lock_;
    std::condition_variable_any wake_;
    std::deque<Job> waiting_;
    std::jthread thread_;
};

}  // namespace pintu
