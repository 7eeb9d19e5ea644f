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

int StepMs(int attempt, int leftMs) {
    return std::min(attempt < std::ssize(kStepsMs) ? kStepsMs[attempt] : 100, leftMs);
}

/// The action of a thread beside the frame loop.
struct BesideAction {
    std::atomic<int64_t>* runWaitedMs = nullptr;
    int leftMs = 0;
};
thread_local BesideAction besideAction;

}  // namespace

SqliteWaits& SqliteWaits::main() {
    return RunLocal<SqliteWaits>();
}

SqliteWaits::Beside::Beside(SqliteWaits& run) {
    besideAction = {&run.waitedMs_, kAllowanceMs};
}

SqliteWaits::Beside::~Beside() {
    besideAction = {};
}

bool SqliteWaits::WaitOnce(int attempt) {
    if (!besideAction.runWaitedMs) return main().WaitOnMainThread(attempt);
    if (besideAction.leftMs <= 0) return false;
    const int step = StepMs(attempt, besideAction.leftMs);
    std::this_thread::sleep_for(std::chrono::milliseconds(step));
    besideAction.leftMs -= step;
    *besideAction.runWaitedMs += step;
    return true;
}

bool SqliteWaits::WaitOnMainThread(int attempt) {
    const int64_t frame = Clock::main().frame();
    if (frame > lastBusyFrame_ + 1) leftMs_ = kAllowanceMs;
    lastBusyFrame_ = frame;
    if (leftMs_ <= 0) return false;
    const int step = StepMs(attempt, leftMs_);
    std::this_thread::sleep_for(std::chrono::milliseconds(step));
    leftMs_ -= step;
    waitedMs_ += step;
    return true;
}

}  // namespace pintu
