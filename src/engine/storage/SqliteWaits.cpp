#include "engine/storage/SqliteWaits.h"

#include <algorithm>
#include <iterator>
#include <thread>

#include "engine/core/RunLocal.h"
#include "engine/time/Clock.h"

namespace pintu {
namespace {

// Short at first, since most writes of another program end within milliseconds; then longer, so as not to spin.
constexpr int kStepsMs[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};

}  // namespace

SqliteWaits& SqliteWaits::main() {
    return RunLocal<SqliteWaits>();
}

bool SqliteWaits::WaitOnce(int attempt) {
    const int64_t frame = Clock::main().frame();
    if (frame > lastBusyFrame_ + 1) leftMs_ = kAllowanceMs;
    lastBusyFrame_ = frame;
    if (leftMs_ <= 0) return false;
    const int step = std::min(attempt < std::ssize(kStepsMs) ? kStepsMs[attempt] : 100, leftMs_);
    std::this_thread::sleep_for(std::chrono::milliseconds(step));
    leftMs_ -= step;
    waitedMs_ += step;
    return true;
}

}  // namespace pintu
