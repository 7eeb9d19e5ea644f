/*
 * Assembles one run and turns an exception from it into exit status 1. The constructor locks the
 * data folder, starts the engine, installs the host kit and only then loads the start scene, as
 * each step builds on those before it. Destruction goes the other way: the listener first, then
 * the engine, and the lock last.
 */
#include "launch/Application.h"

#include <cerrno>

#include "app/Common.h"
#include "app/Language.h"
#include "engine/core/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/storage/Resources.h"
#include "engine/time/Dispatcher.h"
#include "engine/time/Scheduler.h"
#include "launch/AppScene.h"

namespace pintu {
namespace {

EngineOptions EngineOptionsOf(const RunOptions& options, const LaunchOptions& launch) {
    // The run options give the base; the launch options then set the window and the seed.
    EngineOptions engine = options.engineOptions();
    engine.hasWindow = launch.hasWindow;
    engine.seed = launch.seed;
    return engine;
}

/// A refused copy names the program that holds the folder: the two tools share theirs, and the driver plays on the
/// game's.
FolderLock LockDataFolder(const files::Path& folder) {
    // The name is stored with the lock so that a copy refused later can say who holds the folder.
    if (auto lock = FolderLock::Take(folder, program_invocation_short_name)) return std::move(*lock);
    const std::string holder = FolderLock::HolderOf(folder);
    throw std::runtime_error(fmt::format("{} is already open on the data folder {}",
                                         holder.empty() ? Settings::kProductName : holder, folder.string()));
}

}  // namespace

// Members are initialised in the order of their declaration, so dataLock_ must stay above engine_
// in the class.
Application::Application(const RunOptions& options, LaunchOptions launch)
    : dataLock_(LockDataFolder(options.folders().data)), engine_(EngineOptionsOf(options, launch)) {
    options.Apply();
    HostKit::Install(launch.makeKit ? launch.makeKit(options.kitOptions())
                                    : std::make_unique<DesktopKit>(options.kitOptions()));
    if (launch.beforeScene) launch.beforeScene();

    const PrefabPtr scene = Prefab::Load("Scenes/AppScene");
    if (!scene) throw std::runtime_error("the start scene Scenes/AppScene.prefab is missing or faulty");
    // Has to be set before RunApp looks at it.
    scene->Instantiate<AppScene>().firstScreen = std::move(launch.firstScreen);
    if (engine_.hasWindow()) DressWindow();
}

void Application::DressWindow() {
    Dispatcher& dispatcher = Dispatcher::main();
    // Taken here so that the listener's callback need not look up the scene itself; it only posts,
    // and the dispatcher raises the window.
    const Owner scene = *AppSceneBase::main();
    knocks_ = dataLock_.Listen([&dispatcher, scene] {
        dispatcher.Post(scene, [] {
            LOG_DEBUG("Another copy asked for the window");
            Engine::main().RaiseWindow();
        });
    });

    // The name depends on the language, so the same function serves the first title and each
    // change.
    const auto showTitle = [this] { engine_.SetWindowTitle(Common::GetAppNameDisplay()); };
    Language::main().languageChanged.Add({*AppSceneBase::main(), showTitle});

    // Not at once: the window is still opening while the first frame builds the first screen.
    CallAfter(*AppSceneBase::main(), 2 * Clock::kFrameSeconds, [this, showTitle] {
        showTitle();
        const auto bytes = Resources::main().Read("App/UI/WindowIcon", Resources::Kind::Picture);
        // A missing or unreadable icon is no error; the window just keeps the one it has.
        if (const auto icon = bytes ? DecodePicture(*bytes, "the window's icon") : std::nullopt)
            engine_.SetWindowIcon(*icon);
    });
}

int Application::Main(const RunOptions& options, LaunchOptions launch) {
    try {
        // The temporary lives until Run has returned, so the run is taken down before the status
        // goes back.
        return Application(options, std::move(launch)).engine().Run();
    } catch (const std::exception& error) {
        LOG_ERROR("{}", error.what());
        return 1;
    }
}

}  // namespace pintu
