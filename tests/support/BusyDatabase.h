#pragma once

#include <chrono>
#include <thread>

#include "engine/storage/Sqlite.h"

namespace pintu {

/// A connection of its own that holds a database file in the midst of a write, as another program would.
class BusyDatabase {
public:
    /// A write still lets others read; holding the whole file keeps them from reading too.
    enum class Hold { Write, WholeFile };

    explicit BusyDatabase(const files::Path& file, Hold hold = Hold::Write);
    /// Ends the write, unless a thread does.
    ~BusyDatabase();
    BusyDatabase(const BusyDatabase&) = delete;
    BusyDatabase& operator=(const BusyDatabase&) = delete;

    /// Ends the write that long from now, on a thread of its own.
    void EndAfter(std::chrono::milliseconds wait);

private:
    SqliteDatabase connection_;
    std::thread ending_;
};

}  // namespace pintu
