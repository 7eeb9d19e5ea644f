#pragma once

#include <cstdint>

namespace pintu {

/// How long the statements of one action may wait, all together, for a database file that another program holds. An
/// action is what one tap or one screen does: the frames in a row in which a statement found a file busy share one
/// allowance, and it is whole again once a frame has passed without that. Main thread only.
class SqliteWaits {
public:
    static constexpr int kAllowanceMs = 2000;

    static SqliteWaits& main();

    /// For a statement that has found its file busy `attempt` times before: false once the action's allowance is
    /// spent; otherwise it has waited a moment and may try again.
    bool WaitOnce(int attempt);
    /// The milliseconds that statements have waited in this run, for those who check that the allowance holds.
    int64_t waitedMs() const { return waitedMs_; }

private:
    int64_t lastBusyFrame_ = -2;
    int leftMs_ = kAllowanceMs;
    int64_t waitedMs_ = 0;
};

}  // namespace pintu
