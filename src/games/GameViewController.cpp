/*
 * Runs a game view from load to unload. The constructor passes the prefab name built from the
 * app's game type to the base controller, and ViewDidLoad then initialises the resulting `ui`,
 * resets the world rect and starts the ads. Two banners are handled apart: the ad kit's own, which
 * is hidden on unload, and `uiAdBanner_`, an object on the main canvas that this class creates and
 * destroys.
 */
#include "games/GameViewController.h"

#include "app/Common.h"
#include "app/Config.h"
#include "app/ConfigPrefab.h"
#include "app/Device.h"
#include "app/PrefabCache.h"
#include "app/StoreBuild.h"
#include "engine/core/Log.h"
#include "games/RatePrompt.h"
#include "uikit/AppSceneBase.h"

namespace pintu {

GameViewController& GameViewController::main() {
    return RunLocal<GameViewController>();
}

std::string GameViewController::GetGamePrefabName() {
    const std::string key = "UIGame" + Config::main().GameTypeName();
    LOG_DEBUG("GetGamePrefabName name={}", key);
    return key;
}

// The order decides: a screenshot run or a disabled banner says no even in the editor, and the
// editor says yes before the platform is asked. Elsewhere it shows only on iOS, outside the mono
// player, while the store check has not finished.
bool GameViewController::EnableUIAdBanner() {
    if (Device::main().isScreenShot || !AdKitCommon::main()->enableBanner) return false;
    if (Common::isEditor()) return true;
    return !Common::isMonoPlayer() && Common::isiOS() && !StoreBuild::appCheckHasFinished();
}

void GameViewController::ViewDidLoad() {
    LOG_DEBUG("LoadGame filepath={}", ConfigPrefab::main().GetPrefab(templateNames.front()));
    ScreenController::ViewDidLoad();
    LOG_DEBUG("UIGameController.ViewDidLoad");
    // Without a view nothing below runs, so neither a banner nor the review question comes up over
    // an empty screen.
    if (!ui) return LOG_ERROR("LoadGame obj is null");

    LOG_DEBUG("GotoGame:{}", Common::appType());
    ui->Init();
    AppSceneBase::main()->UpdateMainWorldRect(0);
    AdKitCommon::main()->InitAdBanner();
    if (EnableUIAdBanner()) ShowUIAdBanner();
    RatePrompt::main().ShowUserComment();
}

void GameViewController::ViewDidUnLoad() {
    ScreenController::ViewDidUnLoad();
    LOG_DEBUG("UIGameController.ViewDidUnLoad");
    AppSceneBase::main()->ClearMainWorld();
    AdKitCommon::main()->ShowAdBanner(false);
    DestroyUIAdBanner();
}

void GameViewController::LayOutView() {
    LOG_DEBUG("GameViewController LayOutView");
    ScreenController::LayOutView();
}

void GameViewController::ShowUIAdBanner() {
    // The banner lies on the main canvas, so it outlives a page that was dropped together with its stack.
    DestroyUIAdBanner();
    const PrefabPtr prefab = PrefabCache::main().Load("Prefab/AdKit/Banner/UIAdBanner");
    if (prefab) uiAdBanner_ = &prefab->Instantiate(&AppSceneBase::main()->canvasMain->object());
}

void GameViewController::DestroyUIAdBanner() {
    if (uiAdBanner_) uiAdBanner_->Destroy();
    uiAdBanner_ = nullptr;
}

}  // namespace pintu
