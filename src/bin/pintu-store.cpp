/*
 * Runs the store picture tool in one of two ways. With a job file, CmdToolData parses it before
 * the scene and CmdToolViewController becomes the root. Without one, OpenScreenshotTool makes
 * icons, captures by itself or leaves the tool open in its window, depending on the flags and the
 * display.
 */
#include <CLI/CLI.hpp>

#include "launch/Application.h"
#include "tooling/ToolRun.h"
#include "tooling/icons/ImageConvert.h"
#include "tooling/store/ScreenShotViewController.h"
#include "tooling/store/jobs/CmdToolData.h"
#include "tooling/store/jobs/CmdToolViewController.h"
#include "uikit/AppSceneBase.h"

namespace {

using namespace pintu;

// A job file excludes --auto, --icons and --clear, and --icons excludes --auto; --offscreen goes
// with each of them. The hooks in main keep a reference to this object, so it must outlive
// Application::Main.
struct StoreOptions {
    void Declare(CLI::App& app) {
        auto* job = app.add_option("job", jobFile, "Run this job file and nothing else; see docs/store.md");
        app.add_flag("--auto", isAutomatic, "Capture every target off screen, and end")->excludes(job);
        app.add_flag("--icons", makesIcons, "Make the icon set off screen, and end")->excludes(job)->excludes("--auto");
        app.add_flag("--clear", clearsOutput, "Delete the pictures of earlier runs first")->excludes(job);
        app.add_flag("--offscreen", isOffscreen, "Open no window even when there is a display");
    }

    std::optional<std::string> jobFile;
    bool isAutomatic = false;
    bool makesIcons = false;
    bool clearsOutput = false;
    bool isOffscreen = false;
};

void OpenScreenshotTool(const StoreOptions& store) {
    Engine& engine = Engine::main();
    ScreenShotViewController::Launch();
    UIScreenShotController* tool = ScreenShotViewController::main().ui;
    // Old captures are cleared before any new work, and a failure to clear them ends the run with
    // status 1.
    if (!tool || (store.clearsOutput && !StoreOutput::ClearCaptures())) return engine.Quit(1);
    if (store.makesIcons) return engine.Quit(ImageConvert::main().OnConvertIcon() ? 0 : 1);
    // The flag --auto is not read here: it already keeps the window closed, so it arrives at this
    // line just as --offscreen or a missing display does.
    if (!engine.hasWindow()) tool->RunAlone();
}

}  // namespace

int main(int argc, char** argv) {
    RunOptions options;
    StoreOptions store;
    if (const auto status = options.Parse(argc, argv, "Makes Pintu's store screenshots, banners and icons",
                                          [&store](CLI::App& app) { store.Declare(app); })) {
        return *status;
    }
    PrepareToolRun(options, Platform2::DesktopPlayer());

    // With one seed, the pieces lie the same way in every run.
    LaunchOptions launch{.hasWindow = HasDisplay() && !store.isOffscreen && !store.isAutomatic && !store.makesIcons,
                         .seed = 1};
    if (store.jobFile) {
        launch.beforeScene = [&store] { CmdToolData::main().ParseData(*store.jobFile); };
        launch.firstScreen = [] { AppSceneBase::main()->SetRootViewController(CmdToolViewController::main()); };
    } else {
        launch.firstScreen = [&store] { OpenScreenshotTool(store); };
    }
    return Application::Main(options, std::move(launch));
}
