#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/ItemInfo.h"
#include "app/Source.h"
#include "engine/core/Json.h"
#include "engine/core/RunLocal.h"

namespace pintu {

/// One target that the app can be shared to.
struct SharePlatformInfo {
    std::string source;
    std::string appId;
    std::string appKey;
};

/// Which edition this is, where it is published and what is switched on: three JSON files, read on first use.
/// Whatever a missing or damaged file should have said answers its default.
class Config {
public:
    static constexpr const char* osDefault = Source::ANDROID;

    static Config& main() { return RunLocal<Config>(); }
    void OnFirstUse();

    std::string appKeyName() const;
    std::string appKeyType() const { return GetStringCommon("APP_TYPE"); }
    std::string appKeySubType() const { return GetStringCommon("APP_SUBTYPE"); }
    std::string appProjectName() const { return GetStringCommon("ProjectNameResource"); }
    /// Type and subtype; it selects the game's templates.
    std::string GameTypeName() const;
    std::string GameName() const;
    std::string channel() const;
    bool IsChannelAnyOf(std::initializer_list<std::string_view> channels) const;

    bool APP_FOR_KIDS() const;
    bool Is3D() const { return GetBoolKeyCommon("3D", false); }
    bool isNoIDFASDK() const { return GetBoolKeyCommon("NoIDFASDK", false); }
    bool isHaveShare() const { return rootJson_["SHARE"]["HAVE_SHARE"].Bool(); }
    bool isHaveShop() const;
    bool isiOS() const { return false; }
    bool isHaveIntroduce() const { return false; }
    /// The number of first days of use without interstitials.
    int NO_AD_DAY() const;

    std::string urlCloudRes() const;
    std::string urlVersionCloudRes() const;
    std::string shareAppUrl() const { return GetStringCommon("SHARE_APP_URL"); }

    // An id or key that is not configured is "0".
    std::string appId() const { return GetAppIdOfStore(channel()); }
    std::string GetAppIdOfStore(std::string_view store) const { return rootJson_["APPID"][store].String("0"); }
    std::string GetAppId(std::string_view channel) const { return GetAppIdOfStore(channel); }
    std::string GetShareAppId(std::string_view source) const { return FindShare(source).appId; }
    std::string GetShareAppKey(std::string_view source) const { return FindShare(source).appKey; }

    // Keys of the platform configuration, and of the common one.
    std::string GetString(std::string_view key, std::string_view def = {}) const { return rootJson_[key].String(def); }
    bool GetBoolKey(std::string_view key, bool def) const { return rootJson_[key].Bool(def); }
    bool IsHaveKey(std::string_view key) const { return rootJson_.Has(key); }
    std::string GetStringCommon(std::string_view key, std::string_view def = {}) const;
    bool GetBoolKeyCommon(std::string_view key, bool def) const { return rootJsonCommon_[key].Bool(def); }

    std::string GetAppStoreAcount(std::string_view store) const;
    /// The names of the two privacy texts in the current language.
    std::string PrivacyPolicy() const;
    std::string PrivacyDataGuide() const;

    /// Reads the phone's or the pad's platform configuration, unless one is read.
    void ParseJson(bool ishd);
    /// Reads the phone's or the pad's platform configuration anew.
    void ReParseJson(bool ishd);
    /// The app's name from the developer's project folder, for the desktop tools.
    std::string GetAppNameJson(bool ishd) const;

    /// One record per store, with `source` and `appid`, in file order.
    std::vector<ItemInfo> listAppStore;
    /// Always ends with e-mail and SMS.
    std::vector<SharePlatformInfo> listSharePlatform;

private:
    SharePlatformInfo FindShare(std::string_view source) const;

    Json rootJsonCommon_;
    Json rootJsonChannel_;
    Json rootJson_;
};

/// An editor-only mode in which the packaged folder is read as plain files.
struct ConfigSellMyApp {
    static ConfigSellMyApp& main() { return RunLocal<ConfigSellMyApp>(); }
    /// The flag is set, and this is the editor.
    static bool isActive();

    bool isSellMyApp = false;
};

}  // namespace pintu
