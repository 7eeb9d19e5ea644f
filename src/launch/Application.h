#pragma once

#include <functional>
#include <memory>

#include "app/RunOptions.h"
#include "engine/Engine.h"

namespace pintu {

/// What sets one program's run apart from another's.
struct LaunchOptions {
    bool hasWindow = false;
    std::optional<uint64_t> seed;
    /// Makes the host kit, when it is not to be the plain desktop one.
    std::function<std::unique_ptr<HostKit>(DesktopKitOptions)> makeKit;
    /// Runs once the engine and the host kit stand and before the start scene loads, when no table has been read yet.
    std::function<void()> beforeScene;
    /// Shows the first screen, in place of the game's own start-up.
    std::function<void()> firstScreen;
};

/// One run of the app: the engine, the host kit and the start scene, put together.
class Application {
public:
    /// Throws a std::runtime_error that tells the user what is missing.
    Application(const RunOptions& options, LaunchOptions launch);

    /// The whole life of a program: runs until the app quits, and answers the exit status.
    static int Main(const RunOptions& options, LaunchOptions launch);

    Engine& engine() { return engine_; }

private:
    void DressWindow();

    Engine engine_;
};

}  // namespace pintu
