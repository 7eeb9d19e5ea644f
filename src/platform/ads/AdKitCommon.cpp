/*
 * Guards the ad requests: each kind passes its own checks, such as the finished app check, the
 * days of use or the enable flags, before a facade calls the host. Preparing an ad picks the
 * channel's network and sets the fallback cursor, and showing it follows. The host answers later
 * through the messages bound in Describe, and the outcome goes to the callback slots.
 */
#include "platform/ads/AdKitCommon.h"

#include "app/Common.h"
#include "app/Config.h"
#include "app/Device.h"
#include "app/Source.h"
#include "app/StoreBuild.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunLocal.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/time/Routine.h"
#include "platform/IPInfo.h"
#include "platform/ads/AdConfig.h"
#include "platform/ads/AdFacades.h"

namespace pintu {
namespace {

struct FirstAdKit {
    Handle<AdKitCommon> instance;
};

/// Only the Android build spares a new player's first days.
bool MayShowFullScreen() {
    // With NO_AD_DAY at 3, an Android player is refused on day index 3 and passes on 4. Other
    // platforms need just the finished app check.
    return StoreBuild::appCheckHasFinished() &&
           (!Common::isAndroid() || Common::GetDayIndexOfUse() > Config::main().NO_AD_DAY());
}

}  // namespace

PINTU_COMPONENT(AdKitCommon, Component);

void AdKitCommon::Describe(Fields<AdKitCommon>& fields) {
    // The host finds a handler by these strings, so they must match what it sends. Replies that
    // need no action are bound to Ignore.
    fields.Message("AdBannerDidReceiveAd", &AdKitCommon::AdBannerDidReceiveAd)
        .Message("AdBannerDidReceiveAdFail", &AdKitCommon::AdBannerDidReceiveAdFail)
        .Message("AdBannerDidClick", &AdKitCommon::AdBannerDidClick)
        .Message("AdInsertWillShow", &AdKitCommon::AdInsertWillShow)
        .Message("AdInsertDidClose", &AdKitCommon::AdInsertDidClose)
        .Message("AdInsertDidFail", &AdKitCommon::AdInsertDidFail)
        .Message("AdSplashWillShow", &AdKitCommon::Ignore)
        .Message("AdSplashDidClose", &AdKitCommon::Ignore)
        .Message("AdSplashDidFail", &AdKitCommon::AdSplashDidFail)
        .Message("AdNativeDidLoad", &AdKitCommon::Ignore)
        .Message("AdNativeDidFail", &AdKitCommon::AdNativeDidFail)
        .Message("AdVideoDidStart", &AdKitCommon::AdVideoDidStart)
        .Message("AdVideoDidFail", &AdKitCommon::AdVideoDidFail)
        .Message("AdVideoDidFinish", &AdKitCommon::AdVideoDidFinish);
}

AdKitCommon* AdKitCommon::main() {
    return RunLocal<FirstAdKit>().instance;
}

void AdKitCommon::OnCreate() {
    // The first component created takes the slot, and a later one leaves it alone while main()
    // still answers.
    if (!main()) RunLocal<FirstAdKit>().instance = this;
}

void AdKitCommon::PreInit() {
    StartRoutine(*this, CheckLocation());
}

Task<> AdKitCommon::CheckLocation() {
    LOG_DEBUG("IPInfo GetIPInfo start");
    LOG_DEBUG("IPInfo GetIPInfo   0");
    co_await IPInfo::main().GetIpInfoAsync();
    LOG_DEBUG("IPInfo GetIPInfo   1");
    LOG_DEBUG("IPInfo GetIPInfo   2");
    // Until the lookup has finished the value stays at its initial 0; only then can it become
    // INSERT_NOAD_DAY.
    adinsertNoadDay = IPInfo::main().IsHuaweiAppStoreCheck() ? INSERT_NOAD_DAY : 0;
    LOG_DEBUG("IPInfo GetIPInfo adinsertNoadDay ={}", adinsertNoadDay);
}

void AdKitCommon::InitAdBanner() {
    LOG_DEBUG("AdBanner enableBanner={}", enableBanner);
    if (!enableBanner) return;
    // Only Android and iOS wait for the app check here; other platforms go straight on.
    if ((Common::isAndroid() || Common::isiOS()) && !StoreBuild::appCheckHasFinished()) return;
    AdBanner::SetScreenSize(Screen::main().width(), Screen::main().height());
    AdBanner::SetScreenOffset(0, Device::main().heightSystemHomeBar());
    const std::string source = AdConfig::main().GetAdSource(AdConfigParser::SOURCE_TYPE_BANNER);
    LOG_DEBUG("AdBanner:InitAd source={}", source);
    AdBanner::InitAd(source);
    AdBanner::ShowAd(true);
}

void AdKitCommon::ShowAdBanner(bool isShow) {
    if (enableBanner) AdBanner::ShowAd(isShow);
}

void AdKitCommon::AdBannerSetScreenOffsetY(float y) {
    AdBanner::SetScreenOffset(0, static_cast<int>(y));
}

bool AdKitCommon::IsInsertHeldBack() const {
    // With adinsertNoadDay at 1, day index 1 is held back and 2 is free. Channels other than
    // HUAWEI are never held back.
    return Config::main().channel() == Source::HUAWEI && Common::GetDayIndexOfUse() <= adinsertNoadDay;
}

void AdKitCommon::InitAdInsert() {
    if (!enableInsert || IsInsertHeldBack() || !StoreBuild::appCheckHasFinished()) return;
    AdInsert::SetObjectInfo(object().name);
    AdInsert::InitAd(AdConfig::main().GetAdSource(AdConfigParser::SOURCE_TYPE_INSERT));
}

void AdKitCommon::ShowAdInsert(int rate) {
    if (!enableInsert || !MayShowFullScreen() || (Common::isAndroid() && IsInsertHeldBack())) return;
    // Whatever is drawn, a rate of 100 passes, which callers use to ask without chance.
    if (Random::main().Range(0, 100) <= rate) AdInsert::ShowAd();
}

void AdKitCommon::ShowAdInsertWithStep(int step, bool isAlwasy) {
    // Works on the main component, whichever one it is called on, so one must exist by now.
    AdKitCommon& ads = *main();
    const auto note = [&ads](bool isShown) {
        if (ads.setShowGameAdInsert) ads.setShowGameAdInsert(isShown);
    };
    note(false);
    // Without a gameLevel hook the level counts as 0, which passes only with isAlwasy. At step 3,
    // levels 3 and 6 pass and 4 returns with the note still false. A step below 1 counts as 1,
    // which keeps the remainder from dividing by zero.
    const int level = ads.gameLevel ? ads.gameLevel() : 0;
    if (!isAlwasy && (level == 0 || level % std::max(step, 1) != 0)) return;
    ads.InitAdInsert();
    ads.ShowAdInsert(100);
    // True says that the request was made; the checks in the two calls above may still have turned
    // it down.
    note(true);
}

void AdKitCommon::InitAdVideo() {
    if (!StoreBuild::appCheckHasFinished()) return;
    AdVideo::SetType(AdVideo::ADVIDEO_TYPE_REWARD);
    const std::string source = AdConfig::main().GetAdSource(AdConfigParser::SOURCE_TYPE_VIDEO);
    LOG_DEBUG("InitAdVideo AdVideo.InitAd ={}", source);
    AdVideo::InitAd(source);
}

void AdKitCommon::ShowAdVideo() {
    if (!StoreBuild::appCheckHasFinished()) return;
    // Preparing again before each show puts the cursor back on the channel's network, even if an
    // earlier video had fallen back to another.
    InitAdVideo();
    AdVideo::ShowAd();
}

void AdKitCommon::ShowAdSplash(const std::string& source) {
    // AdSplash is another name for AdNative, so both splash methods share one check and one
    // target.
    if (MayShowFullScreen()) AdSplash::ShowSplash(source);
}

void AdKitCommon::ShowAdNativeSplash(const std::string& source) {
    if (MayShowFullScreen()) AdNative::ShowSplash(source);
}

}  // namespace pintu
