/*
 * Opens its own connection and starts a transaction in the constructor, then keeps the lock until
 * a COMMIT, which comes from the thread of EndAfter if one was started and otherwise from the
 * destructor.
 */
#include "support/BusyDatabase.h"

#include <sqlite3.h>

#include <stdexcept>

namespace pintu {

BusyDatabase::BusyDatabase(const files::Path& file, Hold hold) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite can hand back a handle even when opening fails, so it gets its owner before the
    // result is checked.
    connection_ = {connection, sqlite3_close_v2};
    if (result != SQLITE_OK) throw std::runtime_error("cannot open " + file.string());
    sqlite3_busy_timeout(connection, 5000);
    Execute(hold == Hold::Write ? "BEGIN IMMEDIATE" : "BEGIN EXCLUSIVE");
}

BusyDatabase::~BusyDatabase() {
    if (ending_.joinable()) {
        // The thread uses the connection, so it must finish before the members are destroyed.
        ending_.join();
    } else {
        sqlite3_exec(connection_.get(), "COMMIT", nullptr, nullptr, nullptr);
    }
}

void BusyDatabase::Execute(const char* sql) {
    if (sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("cannot hold the file: ") + sqlite3_errmsg(connection_.get()));
}

void BusyDatabase::EndAfter(std::chrono::milliseconds wait) {
    ending_ = std::thread([this, wait] {
        std::this_thread::sleep_for(wait);
        sqlite3_exec(connection_.get(), "COMMIT", nullptr, nullptr, nullptr);
    });
}

}  // namespace pintu
