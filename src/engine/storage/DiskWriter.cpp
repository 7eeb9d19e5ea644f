#include "engine/storage/DiskWriter.h"

#include "engine/core/RunLocal.h"
#include "engine/storage/SqliteWaits.h"

namespace pintu {

DiskWriter& DiskWriter::main() {
    return RunLocal<DiskWriter>();
}

void DiskWriter::Write(Owner owner, std::function<bool()> write, std::function<void(bool)> done) {
    {
        const std::lock_guard guard(lock_);
        ++unfinished_;
    }
    // Each write is one action of its own, with the allowance of an action for a file that another program holds.
    SqliteWaits& waits = SqliteWaits::main();
    worker_.Run<bool>(
        std::move(owner),
        [this, write = std::move(write), &waits] {
            bool isDone = false;
            try {
                const SqliteWaits::Beside action(waits);
                isDone = write();
            } catch (...) {
                const std::lock_guard guard(lock_);
                --unfinished_;
                finished_.notify_all();
                throw;
            }
            const std::lock_guard guard(lock_);
            --unfinished_;
            finished_.notify_all();
            return isDone;
        },
        std::move(done));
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
