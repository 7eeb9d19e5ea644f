#pragma once

#include <memory>
#include <string>

#include "app/StoreBuild.h"
#include "engine/core/Callback.h"

namespace pintu {

class AppVersionBase;
struct ItemInfo;

/// Asks the build's store for the app's current version, and opens the store's pages for updates and reviews.
class AppVersion : public Tracked, public StoreBuild {
public:
    static constexpr const char* PACKAGE_APPSTORE_HUAWEI = "com.huawei.appmarket";
    static constexpr const char* PACKAGE_APPSTORE_XIAOMI = "com.xiaomi.market";
    static constexpr const char* PACKAGE_APPSTORE_TAPTAP = "com.taptap.market";

    static AppVersion& main();
    AppVersion();
    ~AppVersion() override;

    /// Starts the check. It always ends, with `callbackFinished`, within a few seconds.
    void StartParseVersion();

    bool appNeedUpdate() const;
    /// Whether this run's check has learned the store's version: only then is "no update" known rather than assumed.
    bool isVersionChecked() const;
    std::string strUpdateNote() const;
    /// Empty before the check, and where the store's address is not set.
    std::string strUrlComment() const;
    std::string strUrlAppstore() const;

    /// The store that this build comes from: "huawei", "xiaomi", "taptap", else "appstore".
    static std::string OwnStore();
    /// The package of a store's own app; empty for a store without one.
    static std::string MarketPackageOf(std::string_view store);

    /// This app's review page in a store; empty for an unknown store.
    std::string GetUrlOfComment(std::string_view source) const;
    /// Opens the review page of the build's own store.
    void GotoComment();
    /// Whether GotoComment has a page to open: false where the store's address is not set.
    bool hasCommentPage() const;
    /// Opens the review page of the store `info.source`.
    void DoComment(const ItemInfo& info);
    /// Opens the review page of the only store, or lets the player choose among several.
    void OnComment();
    /// Shows an app in the store's own app where there is one, else opens `url`.
    void GotoToAppstoreApp(const std::string& appstore, const std::string& appPackage, const std::string& marketPkg,
                           const std::string& url);

    Callback<AppVersion&> callbackFinished;
    /// Told of each store that is picked for a review; the item may be none.
    Callback<const ItemInfo*> callBackCommentClick;
    /// Shows the store chooser, which lives on a higher floor.
    Callback<> showStoreChooser;

private:
    void Start(AppVersionBase& checker, void (AppVersion::*onFinished)(AppVersionBase&));
    void OnAppVersionBaseFinished(AppVersionBase& checker);
    void OnAppVersionBaseFinishedHuawei(AppVersionBase& checker);

    Handle<AppVersionBase> appVersionBase_;
    /// The checker, unless that is the shared AppVersionHuawei.
    std::unique_ptr<AppVersionBase> ownChecker_;
};

}  // namespace pintu
