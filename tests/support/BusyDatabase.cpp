#include "support/BusyDatabase.h"

#include <stdexcept>

namespace pintu {

BusyDatabase::BusyDatabase(const files::Path& file, Hold hold) {
    if (!connection_.Open(file) || !connection_.Execute(hold == Hold::Write ? "BEGIN IMMEDIATE" : "BEGIN EXCLUSIVE"))
        throw std::runtime_error("cannot hold " + file.string());
}

BusyDatabase::~BusyDatabase() {
    if (ending_.joinable()) {
        ending_.join();
    } else {
        connection_.Execute("COMMIT");
    }
}

void BusyDatabase::EndAfter(std::chrono::milliseconds wait) {
    ending_ = std::thread([this, wait] {
        std::this_thread::sleep_for(wait);
        connection_.Execute("COMMIT");
    });
}

}  // namespace pintu
