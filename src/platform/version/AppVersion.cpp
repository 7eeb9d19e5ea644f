/*
 * Chooses a version checker by platform and channel, runs it and passes its end on through
 * callbackFinished; the getters read the checker that was started last. A Huawei build uses the
 * shared checker and may go on to a second one, while the others own theirs. The review calls need
 * no check: they find the store, build its page address and open either a store app or that
 * address.
 */
#include "platform/version/AppVersion.h"

#include "app/Common.h"
#include "app/Config.h"
#include "app/Language.h"
#include "app/Source.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/net/HttpClient.h"
#include "host/HostKit.h"
#include "platform/IPInfo.h"
#include "platform/version/AppVersionHuawei.h"
#include "platform/version/AppVersionMaker.h"
#include "platform/version/StoreCheckers.h"
#include "platform/version/StorePages.h"

namespace pintu {
namespace {

// The platform decides first, so the channel counts on Android alone. StartParseVersion deals with
// Huawei before this, and an Android channel not named here gets the web home checker.
std::unique_ptr<AppVersionBase> MakeChecker(std::string_view channel) {
    if (Common::isiOS()) return std::make_unique<AppVersionAppstore>();
    if (Common::isWinUWP()) return std::make_unique<AppVersionWin>();
    if (!Common::isAndroid()) return std::make_unique<AppVersionBase>();
    if (channel == Source::oppo) return std::make_unique<AppVersionOppo>();
    if (channel == Source::vivo) return std::make_unique<AppVersionVivo>();
    if (channel == Source::XIAOMI) return std::make_unique<AppVersionXiaomi>();
    if (channel == Source::TAPTAP) return std::make_unique<AppVersionTaptap>();
    if (channel == Source::GP) return std::make_unique<AppVersionGP>();
    return std::make_unique<AppVersionWebHome>();
}

// Xiaomi's page goes by package name, the others by app id.
std::string ReviewPage(std::string_view store, std::string_view appId) {
    if (store == Source::APPSTORE) return store_pages::Apple(appId, IPInfo::isInChina());
    if (store == Source::TAPTAP) return store_pages::TaptapReview(appId);
    if (store == Source::XIAOMI) return store_pages::Xiaomi(Common::GetAppPackage());
    if (store == Source::HUAWEI) return store_pages::HuaweiReview(appId);
    return {};
}

/// False when the device has no such store app. An empty `marketPkg` lets any store app answer.
bool ShowInStoreApp(const std::string& appPackage, const std::string& marketPkg) {
    const std::string address = "market://details?id=" + PercentEncode(appPackage);
    return HostClass("android.content.Intent").Call<bool>("startActivity", "ACTION_VIEW", address, marketPkg);
}

}  // namespace

AppVersion& AppVersion::main() {
    return RunLocal<AppVersion>();
}

AppVersion::AppVersion() {
    LOG_DEBUG("AppVersion Init");
}

AppVersion::~AppVersion() = default;

void AppVersion::StartParseVersion() {
    if (OwnStore() == Source::HUAWEI) {
        // The callback is picked before the check runs, so what this check records about the
        // review cannot change whether a second one follows.
        Start(AppVersionHuawei::main(), appCheckHasFinished() ? &AppVersion::OnAppVersionBaseFinishedHuawei
                                                              : &AppVersion::OnAppVersionBaseFinished);
    } else {
        ownChecker_ = MakeChecker(Config::main().channel());
        Start(*ownChecker_, &AppVersion::OnAppVersionBaseFinished);
    }
}

// The order matters: a checker may finish inside StartParseVersion, as the base one does, so the
// callback and appVersionBase_ must be set by then. Init comes before the start because it clears
// fields that a checker sets there, such as isFirstCreat.
void AppVersion::Start(AppVersionBase& checker, void (AppVersion::*onFinished)(AppVersionBase&)) {
    appVersionBase_ = &checker;
    checker.callbackFinished = {*this, onFinished};
    checker.Init();
    checker.StartParseVersion();
}

void AppVersion::OnAppVersionBaseFinished(AppVersionBase&) {
    callbackFinished(*this);
}

// Runs within the shared checker's callback, so replacing ownChecker_ does not destroy the checker
// that is calling. After Start the getters answer from the TapTap checker.
void AppVersion::OnAppVersionBaseFinishedHuawei(AppVersionBase& checker) {
    if (checker.appNeedUpdate) return OnAppVersionBaseFinished(checker);
    // The maker's version service may still know of a newer version.
    ownChecker_ = std::make_unique<AppVersionTaptap>();
    Start(*ownChecker_, &AppVersion::OnAppVersionBaseFinished);
}

bool AppVersion::appNeedUpdate() const {
    return appVersionBase_ && appVersionBase_->appNeedUpdate;
}

// Init blanks the version, so this is false until the checker in use has stored one.
bool AppVersion::isVersionChecked() const {
    return appVersionBase_ && !Trim(appVersionBase_->strVersionStore).empty();
}

std::string AppVersion::strUpdateNote() const {
    const bool hasNote = appVersionBase_ && !Common::isBlankString(appVersionBase_->strUpdateNote);
    return hasNote ? appVersionBase_->strUpdateNote : Language::main().GetString("AppVersion_MSG_UpdateNote");
}

std::string AppVersion::strUrlComment() const {
    return appVersionBase_ ? appVersionBase_->strUrlComment : "";
}

std::string AppVersion::strUrlAppstore() const {
    return appVersionBase_ ? appVersionBase_->strUrlAppstore : "";
}

// MarketPackageOf decides which channels count as a store of their own. An Android build of
// channel oppo has no entry there, so it answers appstore, and GotoComment then lets any store app
// respond.
std::string AppVersion::OwnStore() {
    const std::string channel = Config::main().channel();
    return Common::isAndroid() && !MarketPackageOf(channel).empty() ? channel : Source::APPSTORE;
}

std::string AppVersion::MarketPackageOf(std::string_view store) {
    if (store == Source::HUAWEI) return PACKAGE_APPSTORE_HUAWEI;
    if (store == Source::XIAOMI) return PACKAGE_APPSTORE_XIAOMI;
    if (store == Source::TAPTAP) return PACKAGE_APPSTORE_TAPTAP;
    return {};
}

std::string AppVersion::GetUrlOfComment(std::string_view source) const {
    return ReviewPage(source, Config::main().appId());
}

void AppVersion::GotoComment() {
    const std::string store = OwnStore();
    GotoToAppstoreApp(store, Common::GetAppPackage(), MarketPackageOf(store), GetUrlOfComment(store));
}

bool AppVersion::hasCommentPage() const {
    return !Common::isBlankString(GetUrlOfComment(OwnStore()));
}

void AppVersion::DoComment(const ItemInfo& info) {
    const std::string store = info.source;  // The callback may close the chooser that holds the item.
    // The picked store need not be the build's own, so the app id is looked up for that store.
    const std::string url = ReviewPage(store, Config::main().GetAppIdOfStore(store));
    if (url.empty()) {
        LOG_DEBUG("strUrlComment is Empty");
    } else {
        callBackCommentClick(nullptr);
        LOG_DEBUG("strUrlComment::{}", url);
    }
    // Called even without an address, since on Android a store app can be opened by package name
    // alone.
    GotoToAppstoreApp(store, Common::GetAppPackage(), MarketPackageOf(store), url);
}

void AppVersion::OnComment() {
    const std::vector<ItemInfo>& stores = Config::main().listAppStore;
    if (stores.size() == 1) DoComment(stores.front());
    if (stores.size() > 1) showStoreChooser();
}

void AppVersion::GotoToAppstoreApp(const std::string& appstore, const std::string& appPackage,
                                   const std::string& marketPkg, const std::string& url) {
    LOG_DEBUG("GotoToAppstoreApp appstore={} appPackage={} marketPkg={} url{}", appstore, appPackage, marketPkg,
              UrlForLog(url));
    // TapTap goes straight to its address. For other stores on Android the address is the fallback
    // when no store app answers.
    if (Common::isAndroid() && appstore != Source::TAPTAP && ShowInStoreApp(appPackage, marketPkg)) return;
    if (!Common::isBlankString(url)) HostKit::OpenURL(url);
}

}  // namespace pintu
