#include "screens/home/UIHomeBase.h"
#include "app/AppCommon.h"
#include "app/AppRes.h"
#include "app/AppString.h"
#include "app/Common.h"
#include "app/Config.h"
#include "app/Device.h"
#include "app/PrefabCache.h"
#include "app/Source.h"
#include "app/media/TextureUtil.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "games/LevelManager.h"
#include "host/HostKit.h"
#include "platform/version/AppVersion.h"
#include "screens/appcenter/UIHomeAppCenter.h"
#include "screens/home/UIHomeCenterBar.h"
#include "screens/home/UIHomeSideBar.h"
#include "uikit/AppSceneBase.h"
#include "uikit/popup/ViewAlertManager.h"

namespace pintu {

namespace {

constexpr const char* kUpdateAlert = "STR_KEYNAME_VIEWALERT_UPDATE_VERSION";
constexpr const char* kExitAlert = "STR_KEYNAME_VIEWALERT_EXIT_APP";

}  // namespace

PINTU_COMPONENT(UIHomeBase, UIHomeButtons);

void UIHomeBase::Describe(Fields<UIHomeBase>& fields) { fields.Optional("uiHomeSideBar", &UIHomeBase::uiHomeSideBar).Optional("uiHomeCenterBar", &UIHomeBase::uiHomeCenterBar).Optional("uiHomeAppCenter", &UIHomeBase::uiHomeAppCenter).Field("imageBg", &UIHomeBase::imageBg).Field("imageBgName", &UIHomeBase::imageBgName).Field("TextName", &UIHomeBase::TextName).Field("topBarHeight", &UIHomeBase::topBarHeight); }

void UIHomeBase::OnCreate() {
    UIHomeButtons::OnCreate();
    TextureUtil::UpdateRawImageTexture(*imageBg, AppRes::IMAGE_HOME_BG, true);
    TextName->SetText(Common::GetAppNameDisplay());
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

void UIHomeBase::LoadAppCenter() { LoadPart(uiHomeAppCenter, "UIHomeAppCenter"); }

void UIHomeBase::LoadCenterBar() { LoadPart(uiHomeCenterBar, "UIHomeCenterBar"); }

void UIHomeBase::LoadSideBar() { LoadPart(uiHomeSideBar, "UIHomeSideBar"); }

void UIHomeBase::LayOut() {
    UIHomeButtons::LayOut();
    if (!imageBg->texture) return;
    // The picture covers the whole screen, also where the view keeps clear of the system's bars.
    const Vector2 picture = imageBg->texture->size(), canvas = AppSceneBase::main()->sizeCanvas;
    const float scale = Common::GetMaxFitScale(picture.x, picture.y, canvas.x, canvas.y);
    LOG_DEBUG("imageBg size:w={} h={} canvas={}", picture.x, picture.y, ToString(canvas));
    imageBg->object().SetLocalScale({scale, scale, 1});
    imageBg->object().SetPosition({Screen::main().width() / 2, Screen::main().height() / 2, 0});
}

void UIHomeBase::UpdateLanguage() {
    UIHomeButtons::UpdateLanguage();
    TextName->SetText(Common::GetAppNameDisplay());
    LayOut();
}

void UIHomeBase::CheckAppVersion() {
    const bool isTooSoon = Common::isAndroid() && Config::main().channel() == Source::XIAOMI && Common::GetDayIndexOfUse() <= AppCommon::NO_APPVERSION_UPDATE_DAYS;
    if (isTooSoon || !AppVersion::main().appNeedUpdate()) return;
    ViewAlertManager::main().ShowFull(GetTextOfKey(AppString::STR_UIVIEWALERT_TITLE_UPDATE_VERSION), AppVersion::main().strUpdateNote(), GetTextOfKey(AppString::STR_UIVIEWALERT_YES), GetTextOfKey(AppString::STR_UIVIEWALERT_NO), false, kUpdateAlert, {*this, &UIHomeBase::OnUIViewAlertFinished});
}

void UIHomeBase::OnAppExit() {
    ViewAlertManager::main().ShowFull(GetTextOfKey(AppString::STR_UIVIEWALERT_TITLE_APP_EXIT), GetTextOfKey(AppString::STR_UIVIEWALERT_MSG_APP_EXIT), GetTextOfKey(AppString::STR_UIVIEWALERT_YES), GetTextOfKey(AppString::STR_UIVIEWALERT_NO), true, kExitAlert, {*this, &UIHomeBase::OnUIViewAlertFinished});
}

void UIHomeBase::OnUIViewAlertFinished(UIViewAlert& alert, bool isYes) {
    if (!isYes) return;
    if (alert.keyName == kExitAlert) return Engine::main().Quit();
    const AppVersion& version = AppVersion::main();
    if (alert.keyName == kUpdateAlert && version.appNeedUpdate() && !Common::isBlankString(version.strUrlAppstore())) {
        HostKit::OpenURL(version.strUrlAppstore());
    }
}

}  // namespace pintu
