/*
 * Sets up the app's scene and drives it frame by frame. OnCreate prepares the stored settings, the
 * language and the services, OnStart decides when the app may run, and OnFrame runs it once and
 * then carries out the layout and language passes that were requested through flags. The scene
 * also holds the root controller and the open popups, and passes a change of language on to them.
 */
#include "uikit/AppSceneBase.h"

#include "app/AppRes.h"
#include "app/AppString.h"
#include "app/Common.h"
#include "app/Config.h"
#include "app/Device.h"
#include "app/Language.h"
#include "app/ScreenFacts.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/Image.h"
#include "uikit/AppSceneUtil.h"
#include "uikit/UIViewController.h"
#include "uikit/popup/PopUpManager.h"
#include "uikit/popup/UIViewPop.h"

namespace pintu {
namespace {

// RunLocal is asked by type, so the handle gets a type of its own.
struct MainScene {
    Handle<AppSceneBase> scene;
};

void StoreFirstRunDefaults() {
    Common::SetGold(AppRes::GOLD_INIT_VALUE);
    // Marks the first run as done. Without it InitValue would come back here at the next start and
    // overwrite the user's gold and settings.
    Common::SetBool(AppString::STR_KEY_NOT_FIRST_RUN, true);
    Common::SetBool(AppString::KEY_ENABLE_PLAYSOUND, true);
    Common::SetBool(AppString::STR_KEY_BACKGROUND_MUSIC, true);
    const bool isForSale = Common::isEditor() && ConfigSellMyApp::main().isSellMyApp;
    Preferences::main().SetInt(AppString::STR_KEY_LANGUAGE,
                               static_cast<int>(isForSale ? SystemLanguage::English : GetSystemLanguage()));
}

}  // namespace

PINTU_COMPONENT(AppSceneBase, ScriptBase);

AppSceneBase* AppSceneBase::main() {
    return RunLocal<MainScene>().scene;
}

void AppSceneBase::Describe(Fields<AppSceneBase>& fields) {
    // The optional parts may be absent from a scene, so the code below tests them for null before
    // use, while it uses canvasMain without a test.
    fields.Field("canvasMain", &AppSceneBase::canvasMain)
        .Field("objMainWorld", &AppSceneBase::objMainWorld)
        .Optional("objSpriteBg", &AppSceneBase::objSpriteBg)
        .Optional("imageBg", &AppSceneBase::imageBg)
        .Optional("canvasCamera", &AppSceneBase::canvasCamera)
        .Optional("lightMain", &AppSceneBase::lightMain)
        .Message("OnAndroidGlobalLayout", &AppSceneBase::OnAndroidGlobalLayout);
}

void AppSceneBase::OnCreate() {
    mainCamera = Common::GetMainCamera();
    // A scene that is created while another one is registered leaves main() and ScreenFacts with
    // the earlier one, but still goes through the rest of the setup.
    if (main()) {
        LOG_DEBUG("AppSceneBase main is not null");
    } else {
        RunLocal<MainScene>().scene = this;
        ScreenFacts::main() = {mainCamera, canvasMain};
    }
    BeforeInit();
    MatchScalers();
    Common::CleanCache();
    InitValue();
    AddServices();
}

void AppSceneBase::InitValue() {
    Device::main().isScreenShot = false;
    Device::main().InitOrientation();
    // The defaults have to be stored before the language is read in the next step, as a first run
    // has no language of its own yet.
    if (!Common::GetBool(AppString::STR_KEY_NOT_FIRST_RUN)) StoreFirstRunDefaults();
    Language::main().SetLanguage(static_cast<SystemLanguage>(Preferences::main().GetInt(AppString::STR_KEY_LANGUAGE)),
                                 false);
    // Added after the stored language is set, so that this first setting does not reach
    // UpdateLanguage.
    Language::main().languageChanged.Add({*this, &AppSceneBase::UpdateLanguage});
    SetMode3D(Config::main().Is3D());
}

// With false only the light is switched. The camera keeps its projection and place, so a scene
// that went to 3D does not come back this way.
void AppSceneBase::SetMode3D(bool is3D) {
    if (lightMain) lightMain->SetActive(is3D);
    if (!is3D) return;
    mainCamera->orthographic = false;
    mainCamera->object().SetPosition({0, 0, -10});
}

void AppSceneBase::MatchScalers() {
    InitScalerMatch();
    if (canvasCamera) SetCanvasScalerMatch(canvasCamera->object());
}

void AppSceneBase::OnStart() {
    // This is a request that OnFrame uses up, not a lasting state. In landscape it is raised at
    // once, otherwise after 0.1 seconds.
    isHasStarted = Device::main().isLandscape();
    if (!isHasStarted) CallAfter(*this, 0.1, [this] { isHasStarted = true; });
}

void AppSceneBase::OnFrame() {
    // The exchange lowers the request as it reads it, so the app is started once and not on each
    // frame.
    if (std::exchange(isHasStarted, false)) {
        InitUiScaler();
        UpdateMainWorldRect(0);
        RunApp();
        OnResize();
    }

    // Asked on a line of its own, because inside the condition a raised isReLayout would skip the
    // call, and the same change could then cause a second pass a frame later.
    const bool didScreenChange = Device::main().isScreenDidChange();
    if (std::exchange(isReLayout, false) || didScreenChange) OnResize();

    // Cleared after the pass, as the buttons that fit their width to their text raise the flag again during it.
    auto& flags = AppSceneUtil::main();
    if (flags.isNeedLayout) LayOut();
    flags.isNeedLayout = false;
    if (flags.isNeedUpdateLanguage) UpdateLanguage();
    flags.isNeedUpdateLanguage = false;
}

void AppSceneBase::RunApp() {
    LOG_DEBUG("base RunApp");
}

void AppSceneBase::SetRootViewController(UIViewController& controller) {
    if (rootViewController) rootViewController->DestroyObjController();
    rootViewController = &controller;
    // The parent is set first, as the sibling index counts among the canvas's children. With the
    // background at index 2 the screen goes to 3, and without a background to 0.
    controller.SetViewParent(canvasMain->object());
    // Popups that are already open stay above the screen.
    controller.objController->SetSiblingIndex(imageBg ? imageBg->object().siblingIndex() + 1 : 0);

    const Device& device = Device::main();
    // Both offsets point inwards, so the right and top ones are negated: 60 canvas units at the
    // top give a y of -60 in rootOffsetMax_.
    rootOffsetMin_ = Common::ScreenToCanvasSize(sizeCanvas, {device.offsetLeft(), device.offsetBottom()});
    rootOffsetMax_ = -Common::ScreenToCanvasSize(sizeCanvas, {device.offsetRight(), device.offsetTop()});
    OnResize();
}

void AppSceneBase::UpdateLanguage() {
    if (rootViewController) rootViewController->UpdateLanguage();
    // Walks over a copy, so that a popup may open or close others during its update without
    // upsetting the loop.
    for (const auto& popup : std::vector(listPopup)) {
        if (popup) popup->UpdateLanguage();
    }
}

void AppSceneBase::OnCloseAllPopView() {
    // The list is emptied before the first popup closes, so a DoClose that changes listPopup
    // cannot disturb this loop.
    for (const auto& popup : std::exchange(listPopup, {})) {
        if (popup) popup->DoClose();
    }
    PopUpManager::main()->OnCloseAll();
}

void AppSceneBase::SetCanvasRenderMode(Canvas::RenderMode mode) {
    canvasMain->renderMode = mode;
    // Only the camera mode is given a camera; going back to an overlay leaves worldCamera as it
    // was.
    if (mode == Canvas::RenderMode::ScreenSpaceCamera) canvasMain->worldCamera = mainCamera;
}

void AppSceneBase::ShowMainCamera2D(bool isShow) {
    mainCamera->object().SetActive(isShow);
}

void AppSceneBase::ShowCanvas(bool isShow) {
    canvasMain->object().SetActive(isShow);
}

void AppSceneBase::ShowRootViewController(bool isShow) {
    // The controller can be set while its object is gone, so both are tested.
    if (rootViewController && rootViewController->objController) rootViewController->objController->SetActive(isShow);
}

void AppSceneBase::OnAndroidGlobalLayout(const std::string& str) {
    LOG_DEBUG("OnAndroidGlobalLayout::str={}", str);
    LayOut();
}

}  // namespace pintu
