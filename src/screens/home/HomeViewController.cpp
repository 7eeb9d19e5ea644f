/*
 * Builds the home page from the first fitting template and asks for the start ad when the view is
 * first built. On iOS a splash ad is tried first and an insert ad follows if it fails; elsewhere
 * the insert ad comes at once.
 */
#include "screens/home/HomeViewController.h"

#include "app/Common.h"
#include "app/Source.h"
#include "engine/core/Log.h"
#include "platform/IPInfo.h"
#include "platform/ads/AdConfig.h"
#include "platform/ads/AdFacades.h"
#include "platform/version/AppVersionHuawei.h"

namespace pintu {

HomeViewController::HomeViewController() : ScreenController({}) {
    name = "UIHome" + Common::appType();
    templateNames = {name, "AppCommon/Prefab/Home/" + name, "Prefab/Home/UIHomeDefault"};
}

void HomeViewController::ViewDidLoad() {
    ScreenController::ViewDidLoad();
    if (Common::isEditor()) AppVersionHuawei::main().StartParseVersion();
    // CreateUI compares this count with 0, so it must be raised only after the first build, or the
    // start ad would not be asked for.
    ++runCount;
}

void HomeViewController::CreateUI() {
    ScreenController::CreateUI();
    if (ui) ui->Init();
    if (runCount == 0) ShowAdInternal();
}

void HomeViewController::ShowAdInternal() {
    AdKitCommon::main()->callbackFinish = {*this, &HomeViewController::OnAdKitCallBack};
    if (Common::isiOS()) return AdKitCommon::main()->ShowAdSplash(Source::ADMOB);
    ShowAdInsert();
}

void HomeViewController::ShowAdInsert() {
    AdInsert::InitAd(Common::isiOS() ? Source::ADMOB : DataAd::mainSource());
    AdKitCommon::main()->ShowAdInsert(100);
}

void HomeViewController::OnAdKitCallBack(AdKitCommon::AdType adType, AdKitCommon::AdStatus status, const std::string&) {
    // A failed insert ad is not answered with another, which rules out an endless retry.
    if (adType == AdKitCommon::AdType::Splash && status == AdKitCommon::AdStatus::FAIL) ShowAdInsert();
}

Task<> HomeViewController::TestIPInfo() {
    co_await IPInfo::main().GetIpInfoAsync();
    LOG_DEBUG("IPInfo adinsertNoadDay ={}", Common::Bool2Int(IPInfo::main().IsHuaweiAppStoreCheck()));
}

}  // namespace pintu
