/*
 * Keeps the current target and page, and turns button presses into changes of them. Selecting a
 * target sets the language and, for a main target, the screen's size; its page is opened later, by
 * OnFrame, through a flag. Turning a page within a target opens it at once. The automatic run uses
 * the same selecting and opening functions, so a change to them affects both.
 */
#include "tooling/store/UIScreenShotController.h"

#include "app/Language.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/time/Scheduler.h"
#include "games/GameManager.h"
#include "games/LevelManager.h"
#include "tooling/icons/ImageConvert.h"
#include "tooling/store/ScreenShotConfig.h"
#include "uikit/AppSceneBase.h"
#include "uikit/NaviViewController.h"

namespace pintu {

PINTU_COMPONENT(UIScreenShotController, UIView);

void UIScreenShotController::Describe(Fields<UIScreenShotController>& fields) {
    using View = UIScreenShotController;
    // objContent and textScreen are used without a null check, so the prefab has to supply them;
    // btnClear may be absent and is tested before use.
    fields.Field("objContent", &View::objContent)
        .Field("textScreen", &View::textScreen)
        .Optional("btnClear", &View::btnClear)
        .Handler("OnClickSaveAuto", &View::OnClickSaveAuto)
        .Handler("OnClickSave", &View::OnClickSave)
        .Handler("OnClickDeviceNext", &View::OnClickDeviceNext)
        .Handler("OnClickDevicePre", &View::OnClickDevicePre)
        .Handler("OnClickLanguageCN", &View::OnClickLanguageCN)
        .Handler("OnClickLanguageEn", &View::OnClickLanguageEn)
        .Handler("OnClickScreenShotNext", &View::OnClickScreenShotNext)
        .Handler("OnClickScreenShotPre", &View::OnClickScreenShotPre)
        .Handler("OnClickClearScreenShot", &View::OnClickClearScreenShot)
        .Handler("OnClickBtnWeibo", &View::OnClickBtnWeibo)
        .Handler("OnClickBtnIcon", &View::OnClickBtnIcon)
        .Handler("OnClickBtnAdHome", &View::OnClickBtnAdHome)
        .Handler("OnClickBtnCopyRight", &View::OnClickBtnCopyRight)
        .Handler("OnClickBtnIconConvert", &View::OnClickBtnIconConvert)
        .Handler("OnClickBtnPngConVert", &View::OnClickBtnPngConVert);
}

void UIScreenShotController::OnCreate() {
    LOG_DEBUG("UIScreenShotController created");
    GameManager::main().isLoadGameScreenShot = true;
    LevelManager::main().ParsePlaceList();
    LevelManager::main().ParseGuanka();
    // The first target is chosen here, before OnStart counts its pages.
    GotoDevice(0);
}

void UIScreenShotController::OnStart() {
    UIView::OnStart();
    InitShowShot();
}

void UIScreenShotController::InitShowShot() {
    UpdateTotal();
    LOG_DEBUG("totalScreenShot={}", totalScreenShot_);
    // Opened by the frame step, once the scene has the target's size.
    isPageToOpen_ = true;
    RequestFrame();
    UpdateTitle();
    LayOut();
}

void UIScreenShotController::OnBack() {
    LOG_DEBUG("Back closes the screenshot tool");
    Engine::main().Quit();
}

void UIScreenShotController::OnFrame() {
    // Stores the new size and compares the old one with it in a single step.
    const bool isResized = std::exchange(screenSize_, Screen::main().size()) != Screen::main().size();
    if (isResized) AppSceneBase::main()->OnResize();
    const bool opensPage = std::exchange(isPageToOpen_, false);
    // The resize comes first, so that the page is opened in a scene that has its new size. The
    // flag was cleared before this call, so a request made while the page opens is kept for a
    // later frame.
    if (opensPage) OnGotoScrenShot(indexScreenShot_);
    if (isResized || opensPage) UpdateTitle();
}

void UIScreenShotController::SelectDevice(int index) {
    // A negative index selects the first target, while one past the end makes at() throw. The
    // target is copied, so it stays valid when the list is cleared.
    deviceInfoNow_ = ScreenDeviceInfo::main().listDevice.at(std::max(index, 0));
    UpdateTotal();
    // The page is kept from one target to the next where it exists: page 3 stays with a target of
    // five pages, but becomes 0 with a target of one.
    if (indexScreenShot_ >= totalScreenShot_) indexScreenShot_ = 0;
    Language::main().SetLanguage(deviceInfoNow_.lan);
    // Other targets are made from saved files, so the screen keeps its size for them.
    if (deviceInfoNow_.isMain) StoreOutput::SetScreen(deviceInfoNow_.width, deviceInfoNow_.height);
}

void UIScreenShotController::GotoDevice(int index) {
    SelectDevice(index);
    isPageToOpen_ = true;
    RequestFrame();
}

void UIScreenShotController::OnGotoScrenShot(int page) {
    if (!deviceInfoNow_.isMain) return;
    GameManager::main().indexScreenshot = page;
    auto* stack = dynamic_cast<NaviViewController*>(controller());
    // The old page must leave the stack before the next is prepared, as both can be the same
    // controller: pages 0 and 1 are both the game's, with levels 2 and 4.
    if (stack) stack->Pop();
    UIViewController& opened = ScreenShotConfig::GetPage(deviceInfoNow_, page);
    // Set before the push, so that a page which is ready at once is still heard.
    opened.callbackUIFinish = {*this, &UIScreenShotController::OnUIDidFinishCallBack};
    if (!stack) return;
    stack->Push(&opened);
    stack->HideNavibar(true);
}

void UIScreenShotController::OnClickDeviceNext() {
    OnDeviceNext(true);
    GotoDevice(deviceInfoNow_.index);
}

void UIScreenShotController::OnClickDevicePre() {
    OnDevicePre(true);
    GotoDevice(deviceInfoNow_.index);
}

bool UIScreenShotController::OnDeviceNext(bool isMain) {
    const int before = deviceInfoNow_.index;
    SelectDevice(ScreenDeviceInfo::main().GetNextDevice(before, isMain));
    // The selection has changed even when the answer is false. Going from target 5 round to target
    // 0 gives false, and so does a lone target that follows itself.
    return deviceInfoNow_.index > before;
}

void UIScreenShotController::OnDevicePre(bool isMain) {
    SelectDevice(ScreenDeviceInfo::main().GetPreDevice(deviceInfoNow_.index, isMain));
    UpdateTitle();
}

void UIScreenShotController::TurnPage(int step) {
    const int count = totalScreenShot_;
    // Adding the count keeps the sum from going negative, as % keeps the sign in C++: with five
    // pages, back from page 0 is (0 - 1 + 5) % 5 = 4. The count must be above zero.
    indexScreenShot_ = (indexScreenShot_ + step + count) % count;
    OnGotoScrenShot(indexScreenShot_);
    UpdateTitle();
}

void UIScreenShotController::ShowLanguage(SystemLanguage language) {
    // The target itself keeps its language, so this choice lasts until a target is selected again;
    // until then, pictures are saved in this language's folder.
    Language::main().SetLanguage(language, true);
    UpdateTitle();
}

void UIScreenShotController::OnClickClearScreenShot() {
    if (btnClear) btnClear->object().SetActive(false);
    StoreOutput::ClearCaptures();
}

void UIScreenShotController::OnClickBtnCopyRight() {
    ScreenDeviceInfo& devices = ScreenDeviceInfo::main();
    devices.listDevice.clear();
    devices.CreateDevice(ScreenShotInfo::kCopyRight, 750, 1334, false, true);
    ShowScreenShotUI(false);
    GotoDevice(0);
    // The delay leaves the frame step time to resize and open the page before the run starts.
    CallAfter(*this, 2, [this] { OnClickSaveAuto(); });
}

void UIScreenShotController::OnClickBtnIconConvert() {
    const bool isDone = ImageConvert::main().OnConvertIcon();
    ShowStatus(isDone ? "The icons are in " + GetRootDirOutPut() : "Some icons are missing; the log says why");
}

void UIScreenShotController::UpdateTitle() {
    const ScreenShotInfo& target = deviceInfoNow_;
    // Shows the target's size beside the screen's, as the two differ where SetScreen has fitted
    // the size.
    ShowStatus(fmt::format("dev:{} lan:{} shot:{} deviceinfo:w={} h={} screen:w={} h={}",
                           target.name == ScreenShotInfo::kAdHome ? "AdHome" : target.name,
                           StoreOutput::LanguageFolder(), indexScreenShot_ + 1, target.width, target.height,
                           Screen::main().width(), Screen::main().height()));
}

void UIScreenShotController::ShowStatus(const std::string& text) {
    LOG_DEBUG("{}", text);
    textScreen->SetText(text);
}

}  // namespace pintu
