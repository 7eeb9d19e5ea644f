/*
 * Carries the buttons that the home view and its bars share, and what a tap on them does. Pages
 * open through Push on the navigation stack of the view's own controller, while settings, sharing
 * and more apps open through their own controllers. The music and sound buttons are painted at
 * creation and again when the settings close.
 */
#include "screens/home/UIHomeButtons.h"

#include "app/Common.h"
#include "app/Config.h"
#include "app/Source.h"
#include "app/StoreBuild.h"
#include "dialogs/UpdateAlert.h"
#include "dialogs/chooser/ShareViewController.h"
#include "engine/Engine.h"
#include "engine/scene/Fields.h"
#include "games/LevelManager.h"
#include "platform/ads/AdFacades.h"
#include "platform/ads/AdKitCommon.h"
#include "screens/appcenter/MoreViewController.h"
#include "screens/lists/GuankaViewController.h"
#include "screens/lists/PlaceViewController.h"
#include "screens/setting/SettingViewController.h"
#include "uikit/popup/UIViewAlert.h"
#include "uikit/widget/AudioButtons.h"

namespace pintu {

PINTU_COMPONENT(UIHomeButtons, UIView);

void UIHomeButtons::Describe(Fields<UIHomeButtons>& fields) {
    // These buttons are optional because a template may lack them. OnClickBtnPlay is virtual, and
    // a pointer to it dispatches at the call, so a tap in UIHomeCenterBar runs that class's
    // override.
    fields.Optional("btnMusic", &UIHomeButtons::btnMusic)
        .Optional("btnSound", &UIHomeButtons::btnSound)
        .Optional("btnAdVideo", &UIHomeButtons::btnAdVideo)
        .Handler("OnClickBtnPlay", &UIHomeButtons::OnClickBtnPlay)
        .Handler("OnClickBtnShare", &UIHomeButtons::OnClickBtnShare)
        .Handler("OnClickBtnMusic", &UIHomeButtons::OnClickBtnMusic)
        .Handler("OnClickBtnSound", &UIHomeButtons::OnClickBtnSound)
        .Handler("OnClickBtnSetting", &UIHomeButtons::OnClickBtnSetting)
        .Handler("OnClickBtnMore", &UIHomeButtons::OnClickBtnMore)
        .Handler("OnClickBtnAdVideo", &UIHomeButtons::OnClickBtnAdVideo);
}

bool UIHomeButtons::IsAdvertisingAllowed() {
    // False until the store check has finished, and on Android's GP channel even after it. The
    // channel alone does not decide: on another platform GP is not excluded.
    return StoreBuild::appCheckHasFinished() && !(Common::isAndroid() && Config::main().channel() == Source::GP);
}

bool UIHomeButtons::IsMoreAppsAllowed() {
    // Narrower than IsAdvertisingAllowed: on Android's HUAWEI channel that one can be true while
    // this is false.
    return IsAdvertisingAllowed() && !(Common::isAndroid() && Config::main().channel() == Source::HUAWEI);
}

void UIHomeButtons::ShowButton(UIButton* button, bool isShown) {
    if (button) button->object().SetActive(isShown);
}

void UIHomeButtons::OnCreate() {
    // At home a video grants nothing, so a host that cannot play one would leave the button doing nothing at all.
    ShowButton(btnAdVideo, IsAdvertisingAllowed() && AdVideo::CanShow());
    UpdateBtns();
}

void UIHomeButtons::UpdateBtns() {
    UpdateBtnMusic(btnMusic);
    UpdateBtnSound(btnSound);
}

void UIHomeButtons::Push(UIViewController& page) const {
    const UIViewController* own = controller();
    // A controller that is on no navigation stack is passed over as well, and the tap then has no
    // effect.
    if (own && own->naviController) own->naviController->Push(&page);
}

void UIHomeButtons::OnClickBtnPlay() {
    // A total of 0 also leads to the level list, not to an empty place list.
    if (LevelManager::main().placeTotal() > 1) return Push(PlaceViewController::main());
    Push(GuankaViewController::main());
}

void UIHomeButtons::OnClickBtnMusic() {
    ToggleMusic(btnMusic);
}

void UIHomeButtons::OnClickBtnSound() {
    ToggleSound(btnSound);
}

void UIHomeButtons::OnClickBtnSetting() {
    DoClickBtnSetting();
}

void UIHomeButtons::DoClickBtnSetting() {
    // Every bar is told of the close, because the settings may have turned the music or the sound off.
    SettingViewController::main().Show(nullptr, {*this, &UIHomeButtons::OnPopViewControllerDidClose});
}

void UIHomeButtons::OnPopViewControllerDidClose(PopViewController& /*controller*/) {
    UpdateBtns();
}

void UIHomeButtons::OnClickBtnMore() {
    MoreViewController::main().Show();
}

void UIHomeButtons::OnClickBtnAdVideo() {
    AdKitCommon::main()->ShowAdVideo();
}

void UIHomeButtons::OnClickBtnShare() {
    // The chooser itself leads nowhere; each share in it passes the gate.
    ShowShare();
}

void UIHomeButtons::DoBtnShare() {
    ShowShare();
}

void UIHomeButtons::ShowShare() {
    ShareViewController::main().Choose({*this, ShareViewController::ShareApp});
}

void UIHomeButtons::OnUIViewAlertFinished(UIViewAlert& alert, bool isYes) {
    // The exit and update alerts both answer here and are told apart by keyName. An alert with any
    // other key is treated as the update alert, so a new alert needs its own test before this
    // line.
    if (alert.keyName != STR_KEYNAME_VIEWALERT_EXIT_APP) return OnUpdateAlertFinished(alert, isYes);
    if (isYes) Engine::main().Quit();
}

}  // namespace pintu
