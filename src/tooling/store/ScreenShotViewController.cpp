/*
 * Brings the screenshot tool up in two ways. Launch sets the app's screenshot flags and makes the
 * tool the root screen, while ScreenShotScene is instantiated from a template and does so in
 * OnStart, without those flags. Both share the one controller that main() returns.
 */
#include "tooling/store/ScreenShotViewController.h"

#include "app/AppCommon.h"
#include "app/Common.h"
#include "app/Device.h"
#include "app/StoreBuild.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "games/GameManager.h"
#include "platform/ads/AdKitCommon.h"
#include "uikit/AppSceneBase.h"

namespace pintu {

ScreenShotViewController::ScreenShotViewController() : ScreenController({"Prefab/ScreenShot/UIScreenShotController"}) {
    Common::SetBool(StoreBuild::STRING_KEY_APP_CHECK_FINISHED, false);
    AppCommon::USER_COMMENT_DAY_STEP() = 100000;
    if (AdKitCommon* ads = AdKitCommon::main()) ads->enableBanner = false;
}

void ScreenShotViewController::Launch() {
    // The flags come before the root screen is set, so that code run by that step already finds
    // them on.
    GameManager::main().isLoadGameScreenShot = true;
    Device::main().isScreenShot = true;
    AppSceneBase::main()->SetRootViewController(main());
}

void ScreenShotViewController::ViewDidLoad() {
    ScreenController::ViewDidLoad();
    HideNavibar(true);
}

void ScreenShotViewController::LayOutView() {
    LOG_DEBUG("ScreenShotViewController LayOutView");
    ScreenController::LayOutView();
}

PINTU_COMPONENT(ScreenShotScene, Component);

bool ScreenShotScene::Open() {
    const PrefabPtr scene = LoadFirstTemplate({"Scenes/ScreenShotScene"});
    if (scene) scene->Instantiate<ScreenShotScene>();
    return scene != nullptr;
}

void ScreenShotScene::OnStart() {
    ScreenShotViewController& tool = ScreenShotViewController::main();
    AppSceneBase::main()->SetRootViewController(tool);
    // With a window, the tool waits for its buttons. Without one it runs by itself, and a tool
    // that has no view ends the program with status 1.
    if (Engine::main().hasWindow()) return;
    if (!tool.ui) return Engine::main().Quit(1);
    tool.ui->RunAlone();
}

}  // namespace pintu
