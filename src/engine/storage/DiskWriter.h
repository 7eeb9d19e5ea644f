#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>

#include "engine/core/Handle.h"
#include "engine/time/Worker.h"

namespace pintu {

/// Makes what the game stores reach the disk beside the frame loop, one write at a time and in the order given, so
/// that a slow disk never holds up a frame. It has a thread of its own, so that a disk that takes seconds to sync holds
/// up no picture either. The exit and a pause wait for what is still to be written.
class DiskWriter {
public:
    static DiskWriter& main();

    /// `write` runs beside the frame loop, after every write given before it, and answers whether it was done; it may
    /// touch nothing that the main thread uses. `done` hears that on the main thread, in a later frame, unless the
    /// owner is gone by then.
    void Write(Owner owner, std::function<bool()> write, std::function<void(bool)> done);
    /// Waits until every write given so far has been made. Their `done` still comes in a later frame.
    void Finish();
    /// Whether a write is given and not yet made.
    bool isWriting() const;

private:
    mutable std::mutex lock_;
    std::condition_variable finished_;
    int unfinished_ = 0;
    Worker worker_;
};

}  // namespace pintu
