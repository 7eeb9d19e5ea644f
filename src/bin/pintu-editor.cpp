/*
 * Turns the command line into a LaunchOptions and hands it to Application::Main, whose status ends
 * the program. The choice of scene decides the firstScreen hook: the store tool, a developer
 * scene, or, with neither a scene nor a display, a message and a normal end. With a display and no
 * scene the hook stays unset. The index files are rewritten in beforeScene, which is set whatever
 * the choice.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/ResManager.h"
#include "launch/Application.h"
#include "tooling/ToolRun.h"
#include "tooling/editor/Invoke.h"
#include "tooling/editor/MainEditor.h"
#include "tooling/store/ScreenShotViewController.h"
#include "uikit/AppSceneBase.h"
#include "uikit/ScreenController.h"

namespace pintu {
namespace {

// The keys double as the values that --scene accepts, so a new entry here is at once a valid
// option.
const std::map<std::string, std::string> kScenes{
    {"levels", "Scenes/AutoGuankaJson"}, {"merge", "Scenes/MergeTextureScene"}, {"svg", "Scenes/Invoke"}};
/// The store's screenshot tool, in its own scene rather than as a developer scene's page.
constexpr char kStoreScene[] = "store";

int RunEditor(int argc, char** argv) {
    RunOptions options;
    std::string scene, svgFile;
    const auto addOwn = [&](CLI::App& app) {
        app.add_option("--scene", scene, "A developer scene to open in place of the game")
            ->check(CLI::IsMember(kScenes) | CLI::IsMember(std::vector<std::string>{kStoreScene}));
        app.add_option("--svg", svgFile, "The document that the svg scene exports")->check(CLI::ExistingFile);
        // The svg file is required for just one value of --scene, so this is checked once the
        // options have been parsed.
        app.callback([&] {
            if (scene == "svg" && svgFile.empty()) throw CLI::RequiredError("--svg");
        });
    };
    if (const auto status =
            options.Parse(argc, argv, "Rewrites Pintu's index files, then opens the game or a developer scene", addOwn))
        return *status;
    PrepareToolRun(options, Platform2::Editor());

    // Lives in this function because the firstScreen hook holds it by reference until
    // Application::Main returns.
    PageController<DeveloperScene> controller({kScenes.contains(scene) ? kScenes.at(scene) : ""});
    LaunchOptions launch{.hasWindow = HasDisplay()};
    launch.beforeScene = [] {
        if (!MainEditor::main().Init()) throw std::runtime_error("the index files could not be written");
    };
    // Tested before the general case, since "store" is not in kScenes and the controller has no
    // scene name for it.
    if (scene == kStoreScene) {
        launch.firstScreen = [] {
            if (!ScreenShotScene::Open()) Engine::main().Quit(1);
        };
    } else if (!scene.empty()) {
        launch.firstScreen = [&] {
            AppSceneBase::main()->SetRootViewController(controller);
            if (!controller.ui) return Engine::main().Quit(1);
            if (auto* exporter = dynamic_cast<Invoke*>(controller.ui.get()))
                exporter->SVGFile = std::filesystem::absolute(svgFile);
        };
    } else if (!launch.hasWindow) {
        launch.firstScreen = [] {
            fmt::print(
                "pintu-editor: wrote the index files in {}; there is no display to play the game on, so it "
                "ends here\n",
                ResManager::dirResource());
            Engine::main().Quit();
        };
    }
    return Application::Main(options, launch);
}

}  // namespace
}  // namespace pintu

int main(int argc, char** argv) {
    return pintu::RunEditor(argc, argv);
}
