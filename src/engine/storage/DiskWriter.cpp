#include "engine/storage/DiskWriter.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/storage/SqliteWaits.h"
#include "engine/time/Dispatcher.h"
#include "engine/time/Worker.h"

namespace pintu {

DiskWriter& DiskWriter::main() {
    return RunLocal<DiskWriter>();
}

DiskWriter::DiskWriter() : dispatcher_(Dispatcher::main()) {}

void DiskWriter::Write(Owner owner, std::function<bool()> write, std::function<void(bool)> done) {
    {
        const std::lock_guard guard(lock_);
        waiting_.push_back({std::move(owner), std::move(write), std::move(done)});
        ++unfinished_;
        if (std::exchange(isInHand_, true)) return;
    }
    // Each write is one action of its own, with the allowance of an action for a file that another program holds.
    SqliteWaits& waits = SqliteWaits::main();
    Worker::main().Run<bool>(
        *this,
        [this, &waits] {
            WriteInTurn(waits);
            return true;
        },
        [](bool) {});
}

void DiskWriter::WriteInTurn(SqliteWaits& waits) {
    for (;;) {
        std::unique_lock guard(lock_);
        if (waiting_.empty()) {
            isInHand_ = false;
            return;
        }
        Waiting next = std::move(waiting_.front());
        waiting_.pop_front();
        guard.unlock();
        bool isDone = false;
        try {
            const SqliteWaits::Beside action(waits);
            isDone = next.write();
        } catch (const std::exception& error) {
            LOG_ERROR("a write beside the frame loop failed: {}", error.what());
        }
        // Posted first, so that whoever has waited for the writes hears of them in the next frame.
        if (next.done) dispatcher_.Post(std::move(next.owner), [done = std::move(next.done), isDone] { done(isDone); });
        guard.lock();
        --unfinished_;
        // Decided under the same lock: once the count is down, whoever waits in `Finish` may end the run, writer and
        // all.
        const bool isLast = waiting_.empty();
        if (isLast) isInHand_ = false;
        finished_.notify_all();
        if (isLast) return;
    }
}

void DiskWriter::Finish() {
    std::unique_lock guard(lock_);
    finished_.wait(guard, [this] { return unfinished_ == 0; });
}

bool DiskWriter::isWriting() const {
    const std::lock_guard guard(lock_);
    return unfinished_ > 0;
}

}  // namespace pintu
