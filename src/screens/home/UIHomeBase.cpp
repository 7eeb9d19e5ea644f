#include "screens/home/UIHomeBase.h"

#include <cmath>

#include "app/AppCommon.h"
#include "app/AppRes.h"
#include "app/AppString.h"
#include "app/Common.h"
#include "app/Config.h"
#include "app/Device.h"
#include "app/PrefabCache.h"
#include "app/Source.h"
#include "app/media/PlanarPicture.h"
#include "dialogs/UpdateAlert.h"
#include "engine/core/RunLocal.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/time/Scheduler.h"
#include "games/LevelManager.h"
#include "platform/version/AppVersion.h"
#include "screens/appcenter/UIHomeAppCenter.h"
#include "screens/home/UIHomeCenterBar.h"
#include "screens/home/UIHomeSideBar.h"
#include "uikit/popup/ViewAlertManager.h"

namespace pintu {
namespace {

/// Screens whose shapes differ by less show the same part of the background, the odd pixel more or less.
constexpr float kBackgroundTolerance = 0.005f;
/// How long a window keeps its size before the background is cut to it.
constexpr double kBackgroundRest = 0.3;

bool IsSameShape(Vector2 one, Vector2 other) {
    return std::abs((one.x * other.y) / (one.y * other.x) - 1) < kBackgroundTolerance;
}

struct UpdateOffer {
    bool isOffered = false;
};

}  // namespace

PINTU_COMPONENT(UIHomeBase, UIHomeButtons);

void UIHomeBase::Describe(Fields<UIHomeBase>& fields) {
    fields.Optional("uiHomeSideBar", &UIHomeBase::uiHomeSideBar)
        .Optional("uiHomeCenterBar", &UIHomeBase::uiHomeCenterBar)
        .Optional("uiHomeAppCenter", &UIHomeBase::uiHomeAppCenter)
        .Field("imageBg", &UIHomeBase::imageBg)
        .Field("imageBgName", &UIHomeBase::imageBgName)
        .Field("TextName", &UIHomeBase::TextName)
        .Field("topBarHeight", &UIHomeBase::topBarHeight);
}

void UIHomeBase::OnCreate() {
    UIHomeButtons::OnCreate();
    ShowBackground();
    TextName->SetText(Common::GetAppNameDisplay());
}

void UIHomeBase::ShowBackground() {
    // The picture behind the screen is the largest texture of the first screen, and most screens show only part of it.
    backgroundShape_ = Screen::main().size();
    if (PlanarPicture::Show(*imageBg, AppRes::IMAGE_HOME_BG, backgroundShape_)) LayOutObj(imageBg->object());
}

void UIHomeBase::LayOut() {
    UIHomeButtons::LayOut();
    const Vector2 shape = Screen::main().size();
    if (!isBackgroundPending_ && shape.x >= 1 && shape.y >= 1 && !IsSameShape(shape, backgroundShape_)) {
        ShowBackgroundAtRest(shape);
    }
}

void UIHomeBase::ShowBackgroundAtRest(Vector2 shape) {
    // A window that is being resized changes shape at every frame; the picture is read again once it rests. Until
    // then the part that was kept covers the screen, a little enlarged.
    isBackgroundPending_ = true;
    CallAfter(*this, kBackgroundRest, [this, shape] {
        const Vector2 now = Screen::main().size();
        if (now != shape) return ShowBackgroundAtRest(now);
        isBackgroundPending_ = false;
        if (!IsSameShape(now, backgroundShape_)) ShowBackground();
    });
}

void UIHomeBase::OnStart() {
    UIHomeButtons::OnStart();
    Common::QuorlStartUpFinish();
    CheckAppVersion();
}

void UIHomeBase::Init() {
    LevelManager::main().ParsePlaceList();
    LoadAppCenter();
    if (uiHomeAppCenter) uiHomeAppCenter->SetActive(IsAdvertisingAllowed() && !Device::main().isScreenShot);
}

template <class Part>
void UIHomeBase::LoadPart(Handle<Part>& part, const std::string& key) {
    if (part) return;
    if (const PrefabPtr prefab = PrefabCache::main().LoadByKey<Part>(key)) part = &prefab->Instantiate<Part>(&object());
}

void UIHomeBase::LoadAppCenter() {
    LoadPart(uiHomeAppCenter, "UIHomeAppCenter");
}

void UIHomeBase::LoadCenterBar() {
    LoadPart(uiHomeCenterBar, "UIHomeCenterBar");
}

void UIHomeBase::LoadSideBar() {
    LoadPart(uiHomeSideBar, "UIHomeSideBar");
}

void UIHomeBase::UpdateLanguage() {
    UIHomeButtons::UpdateLanguage();
    TextName->SetText(Common::GetAppNameDisplay());
    LayOut();
}

void UIHomeBase::CheckAppVersion() {
    const bool isTooSoon = Common::isAndroid() && Config::main().channel() == Source::XIAOMI &&
                           Common::GetDayIndexOfUse() <= AppCommon::NO_APPVERSION_UPDATE_DAYS;
    // Once in a run: the home view is built again at each return to it.
    bool& isOffered = RunLocal<UpdateOffer>().isOffered;
    if (isTooSoon || isOffered || !AppVersion::main().appNeedUpdate()) return;
    isOffered = true;
    ShowUpdateAlert();
}

void UIHomeBase::OnAppExit() {
    ViewAlertManager::main().ShowFull(
        GetTextOfKey(AppString::STR_UIVIEWALERT_TITLE_APP_EXIT), GetTextOfKey(AppString::STR_UIVIEWALERT_MSG_APP_EXIT),
        GetTextOfKey(AppString::STR_UIVIEWALERT_YES), GetTextOfKey(AppString::STR_UIVIEWALERT_NO), true,
        STR_KEYNAME_VIEWALERT_EXIT_APP, {*this, &UIHomeBase::OnUIViewAlertFinished});
}

}  // namespace pintu
