#pragma once

#include <atomic>
#include <cstdint>

namespace pintu {

/// How long the statements of one action may wait, all together, for a database file that another program holds. An
/// action is what one tap or one screen does: the frames in a row in which a statement found a file busy share one
/// allowance, and it is whole again once a frame has passed without that. Beside the frame loop, one write is one
/// action (`Beside`).
class SqliteWaits {
public:
    static constexpr int kAllowanceMs = 2000;

    /// Main thread only.
    static SqliteWaits& main();

    /// Gives the statements that this thread runs while it lives an allowance of their own, and counts their waits in
    /// the run's. For a thread beside the frame loop; the run's waits are taken on the main thread.
    class Beside {
    public:
        explicit Beside(SqliteWaits& run);
        ~Beside();
        Beside(const Beside&) = delete;
        Beside& operator=(const Beside&) = delete;
    };

    /// For a statement that has found its file busy `attempt` times before: false once the action's allowance is
    /// spent; otherwise it has waited a moment and may try again. Any thread: one beside the frame loop draws on its
    /// `Beside`.
    static bool WaitOnce(int attempt);
    /// The milliseconds that statements have waited in this run, beside the frame loop too, for those who check that
    /// the allowance holds.
    int64_t waitedMs() const { return waitedMs_; }

private:
    bool WaitOnMainThread(int attempt);

    int64_t lastBusyFrame_ = -2;
    int leftMs_ = kAllowanceMs;
    std::atomic<int64_t> waitedMs_ = 0;
};

}  // namespace pintu
