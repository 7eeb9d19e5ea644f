#pragma once

#include "engine/core/Handle.h"
#include "engine/time/Task.h"

namespace pintu {

class AppVersion;

/// Finishes the start-up after privacy consent: the store version check, the resource-pack check, and the root screen.
class AppPreLoad : public Tracked {
public:
    static AppPreLoad& main();

    /// Only the first call of a run does anything.
    void RunCheckApp();

private:
    void OnAppVersionFinished(AppVersion& appVersion);
    Task<> OnLauncherApp();
    void ShowMainScreen();

    bool isStarted_ = false;
};

}  // namespace pintu
