#pragma once

#include <chrono>
#include <memory>
#include <thread>

#include "engine/storage/Files.h"

struct sqlite3;

namespace pintu {

/// A connection of its own that holds a database file in the midst of a write, as another program would. It waits for
/// the game's statements as a program of its own would, not within the game's allowance, so that a thread may end it.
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
    void Execute(const char* sql);

    std::shared_ptr<sqlite3> connection_;
    std::thread ending_;
};

}  // namespace pintu
