#include "engine/time/Worker.h"

#include "engine/core/Faults.h"
#include "engine/core/RunLocal.h"

namespace pintu {

Worker& Worker::main() {
    return RunLocal<Worker>();
}

Worker::Worker() : thread_([this](const std::stop_token& stop) { Serve(stop); }) {}

Worker::~Worker() {
    thread_.request_stop();
    wake_.notify_all();
    thread_.join();
}

void Worker::Queue(Owner owner, std::function<void()> work, std::function<void()> done) {
    {
        const std::lock_guard guard(lock_);
        // Marked busy until the result is posted, so that a stepped clock waits for it as it does for a request.
        waiting_.push_back({std::move(owner), std::move(work), std::move(done), dispatcher_.MarkBusy()});
    }
    wake_.notify_one();
}

void Worker::Serve(const std::stop_token& stop) {
    for (;;) {
        std::unique_lock guard(lock_);
        if (!wake_.wait(guard, stop, [this] { return !waiting_.empty(); })) return;
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        guard.unlock();
        // The owner is only ever asked on the main thread, where it may be destroyed: a job whose owner has gone is
        // still done, and its result is dropped there. So is a fault, which the frame loop reports as its own.
        try {
            job.work();
            dispatcher_.Post(std::move(job.owner), std::move(job.done));
        } catch (const std::exception& error) {
            dispatcher_.Post(std::move(job.owner), [what = std::string(error.what())] { Faults::main().Report(what); });
        }
    }
}

}  // namespace pintu
