#pragma once

#include <functional>
#include <memory>

#include "app/RunOptions.h"
#include "engine/Engine.h"
#include "engine/storage/FolderLock.h"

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

/// One run of the app: the engine, the host kit and the start scene, put together. One run at a time keeps a data
/// folder; a later one, in any process, is refused and brings the window of the first to the front.
class Application {
public:
    /// Throws a std::runtime_error that tells the user what is missing, or that the data folder is in use.
    Application(const RunOptions& options, LaunchOptions launch);

    /// The whole life of a program: runs until the app quits, and answers the exit status.
    static int Main(const RunOptions& options, LaunchOptions launch);

    Engine& engine() { return engine_; }

private:
    void DressWindow();

    /// Taken before the engine reads the preferences.
    FolderLock dataLock_;
    Engine engine_;
    /// Ends before the engine does, as what it hears goes to the engine's frame loop.
    std::unique_ptr<FolderLock::Listener> knocks_;
};

}  // namespace pintu
