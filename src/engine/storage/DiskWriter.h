#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "engine/core/Handle.h"

namespace pintu {

class Dispatcher;
class SqliteWaits;

/// Makes what the game stores reach the disk beside the frame loop, one write at a time and in the order given, so
/// that a slow disk never holds up a frame. The writes go to the `Worker` as one job that takes them in turn, so that
/// a disk that takes seconds to sync holds up no other work there either. The exit and a pause wait for what is still
/// to be written.
class DiskWriter : public Tracked {
public:
    static DiskWriter& main();
    DiskWriter();

    /// `write` runs beside the frame loop, after every write given before it, and answers whether it was done; it may
    /// touch nothing that the main thread uses. `done` hears that on the main thread, in a later frame, unless the
    /// owner is gone by then.
    void Write(Owner owner, std::function<bool()> write, std::function<void(bool)> done);
    /// Waits until every write given so far has been made. Their `done` still comes in a later frame.
    void Finish();
    /// Whether a write is given and not yet made.
    bool isWriting() const;

private:
    struct Waiting {
        Owner owner;
        std::function<bool()> write;
        std::function<void(bool)> done;
    };

    /// Beside the frame loop: makes the writes that wait, until there are none.
    void WriteInTurn(SqliteWaits& waits);

    Dispatcher& dispatcher_;
    mutable std::mutex lock_;
    std::condition_variable finished_;
    std::deque<Waiting> waiting_;
    /// A job of the worker takes the writes in turn.
    bool isInHand_ = false;
    int unfinished_ = 0;
};

}  // namespace pintu
