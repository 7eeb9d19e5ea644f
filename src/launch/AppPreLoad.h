#pragma once

#include "engine/core/Handle.h"
#include "engine/time/Task.h"

namespace pintu {

/// Finishes the start-up after privacy consent: the store version check, the resource-pack check, and the root screen.
class AppPreLoad : public Tracked {
public:
    /// In seconds: the start waits for the network once, for the two checks together, and never longer than this.
    static constexpr double kLongestWait = 5;

    static AppPreLoad& main();

    /// Only the first call of a run does anything.
    void RunCheckApp();

private:
    Task<> OnLauncherApp();
    void ShowMainScreen();

    bool isStarted_ = false;
};

}  // namespace pintu
