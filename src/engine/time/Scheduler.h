#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"

namespace pintu {

class Routine;

/// Holds the delayed calls and routines of a run, and knows when the next frame is needed.
class Scheduler {
public:
    static Scheduler& main();

    void CallAfter(Owner owner, double seconds, std::function<void()> action);
    void Keep(std::shared_ptr<Routine> routine);

    /// Makes the calls that are due, earliest first; calls scheduled by them wait for a later frame.
    void RunDue();
    /// When the earliest call is due, on the run's clock.
    std::optional<double> NextDue();

    /// Asks for one more frame. Whatever moves by itself in OnFrame calls this for as long as it moves.
    void RequestFrame() { isFrameRequested_ = true; }
    bool TakeFrameRequest();

    /// Drops every call and routine.
    void Clear();

private:
    struct Call {
        Owner owner;
        std::function<void()> action;
    };
    using DueTimeAndOrder = std::pair<double, uint64_t>;

    std::map<DueTimeAndOrder, Call> calls_;
    std::vector<std::shared_ptr<Routine>> routines_;
    uint64_t nextOrder_ = 0;
    bool isFrameRequested_ = false;
};

/// Runs the action in the first later frame by which that much time has passed, unless the owner is gone by then.
inline void CallAfter(Owner owner, double seconds, std::function<void()> action) {
    Scheduler::main().CallAfter(std::move(owner), seconds, std::move(action));
}

inline void RequestFrame() {
    Scheduler::main().RequestFrame();
}

}  // namespace pintu
