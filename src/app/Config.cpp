/*
 * Answers questions about the edition, its channel, stores, share targets and switches from three
 * JSON documents. OnFirstUse reads the common and channel documents, then ParseJson reads the
 * platform one and builds the store and share lists from it. The getters look values up in these
 * documents at each call, and several let a value in Settings win over the configured one. Stores
 * and share targets without an id answer "0", so callers compare with that and not with an empty
 * string.
 */
#include "app/Config.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/AppString.h"
#include "app/Common.h"
#include "app/Device.h"
#include "app/FileUtil.h"
#include "app/Language.h"
#include "app/ResManager.h"
#include "app/Settings.h"
#include "app/Source.h"
#include "app/StoreBuild.h"
#include "engine/core/Log.h"

namespace pintu {

namespace {

constexpr const char* kNoId = "0";

Json ReadConfigFile(std::string_view name) {
    return FileUtil::ReadJsonAuto(fmt::format("{}/config/{}.json", Common::RES_CONFIG_DATA, name));
}

// An empty setting means not set, so a setting cannot be used to blank out a configured value.
std::string Overridden(const std::string& setting, std::string configured) {
    return setting.empty() ? configured : setting;
}

SharePlatformInfo ReadShare(std::string source, const Json& entry) {
    return {std::move(source), entry["id"].String(kNoId), entry["key"].String(kNoId)};
}

// Entries without a source or an id are left out. The order of the file is kept, with a derived
// target right after the one it comes from.
std::vector<SharePlatformInfo> ReadShareList(const Json& platforms) {
    std::vector<SharePlatformInfo> list;
    for (const Json& entry : platforms.items()) {
        const SharePlatformInfo info = ReadShare(entry["source"].String(), entry);
        if (info.source.empty() || info.appId == kNoId) continue;
        list.push_back(info);
        // These two also open a second place to post to.
        if (info.source == Source::WEIXIN) list.push_back(ReadShare(Source::WEIXINFRIEND, entry));
        if (info.source == Source::QQ) list.push_back(ReadShare(Source::QQZONE, entry));
    }
    // These need no account, so they are offered whatever the file says, and carry "0" for id and
    // key.
    for (const char* source : {Source::EMAIL, Source::SMS}) list.push_back({source, kNoId, kNoId});
    return list;
}

}  // namespace

void Config::OnFirstUse() {
    rootJsonCommon_ = ReadConfigFile("config_common");
    rootJsonChannel_ = FileUtil::ReadJsonAuto(ResManager::dirGameData() + "/common/channel.json");
    ParseJson(StoreBuild::appForPad());
}

void Config::ReParseJson(bool ishd) {
    // Emptied first: kept, the lists would name every store and share target twice.
    rootJson_ = {};
    ParseJson(ishd);
}

void Config::ParseJson(bool ishd) {
    // A document already held ends the call here, whichever of phone or pad it belongs to;
    // switching between them takes ReParseJson, which drops it first.
    if (rootJson_) return;
    rootJson_ = ReadConfigFile(fmt::format("config_{}{}", osDefault, ishd ? "_hd" : ""));
    // The loop below appends, so old records must go first; the share list is replaced as a whole
    // by assignment.
    listAppStore.clear();
    for (const auto& [store, id] : rootJson_["APPID"].members()) {
        ItemInfo& info = listAppStore.emplace_back();
        info.source = store;
        info.appid = id.String(kNoId);
        LOG_DEBUG("APPID:key={} value={}", info.source, info.appid);
    }
    listSharePlatform = ReadShareList(rootJson_["SHARE"]["platform"]);
}

std::string Config::GetStringCommon(std::string_view key, std::string_view def) const {
    return rootJsonCommon_[key].String(def);
}

// A blank keyword falls back to the common document's APP_NAME entry.
std::string Config::appKeyName() const {
    const std::string keyword = GetStringCommon("APP_NAME_KEYWORD");
    return Common::isBlankString(keyword) ? GetStringCommon(AppString::APP_NAME) : keyword;
}

std::string Config::GameTypeName() const {
    return appKeyType() + (Common::isBlankString(appKeySubType()) ? "" : appKeySubType());
}

// The subtype goes in front here, while GameTypeName puts it behind the type: with subtype "B" and
// name "C" this gives "BC".
std::string Config::GameName() const {
    return (Common::isBlankString(appKeySubType()) ? "" : appKeySubType()) + appKeyName();
}

// Three sources in order: the setting, the channel document, then Source::XIAOMI as the default.
std::string Config::channel() const {
    return Overridden(Settings::main().channel, rootJsonChannel_["channel_android"].String(Source::XIAOMI));
}

bool Config::IsChannelAnyOf(std::initializer_list<std::string_view> channels) const {
    return std::ranges::find(channels, channel()) != channels.end();
}

// The setting is optional, so a stored false also wins; only an unset one lets the configuration
// decide, and that defaults to true.
bool Config::APP_FOR_KIDS() const {
    return Settings::main().kids.value_or(GetBoolKeyCommon("APP_FOR_KIDS", true));
}

// The configured switch alone is not enough: the shop stays hidden until appCheckHasFinished
// answers true.
bool Config::isHaveShop() const {
    return StoreBuild::appCheckHasFinished() && GetBoolKeyCommon("HAVE_SHOP", false);
}

// The channel decides before the configured number is looked at: the first three always answer 0,
// the next two only once appCheckHasFinished is true.
int Config::NO_AD_DAY() const {
    if (IsChannelAnyOf({Source::TAPTAP, Source::game4399, Source::GP})) return 0;
    if (IsChannelAnyOf({Source::XIAOMI, Source::HUAWEI}) && StoreBuild::appCheckHasFinished()) return 0;
    const std::string days = GetStringCommon("NO_AD_DAY", "0");
    // An absent key has already become "0" and gives 0 days, a key present but blank gives 1, and
    // text that is not a number gives 0.
    return Common::isBlankString(days) ? 1 : Common::String2Int(days);
}

std::string Config::urlCloudRes() const {
    return Overridden(Settings::main().cloudResUrl, rootJsonCommon_["CloudRes"]["url"].String());
}

std::string Config::urlVersionCloudRes() const {
    return Overridden(Settings::main().cloudResVersionUrl, rootJsonCommon_["CloudRes"]["version"].String());
}

// An object stored under the source's own name in SHARE wins over the list. The list matters for
// derived targets such as WEIXINFRIEND, which may have no entry of their own. When neither has the
// source, the record carries "0" for id and key.
SharePlatformInfo Config::FindShare(std::string_view source) const {
    const Json own = rootJson_["SHARE"][source];
    const auto listed = std::ranges::find(listSharePlatform, source, &SharePlatformInfo::source);
    return own.isObject() || listed == listSharePlatform.end() ? ReadShare(std::string(source), own) : *listed;
}

// The account depends on the screen's present orientation, so the answer, and the PrivacyPolicy
// name built from it, can change when the device turns.
std::string Config::GetAppStoreAcount(std::string_view store) const {
    const char* key = Device::main().isLandscape() ? "appstore_acount_hd" : "appstore_acount";
    return rootJsonCommon_[key][store].String(Settings::main().defaultStoreAccount);
}

std::string Config::PrivacyPolicy() const {
    return fmt::format("PrivacyPolicy_{}{}.txt", GetAppStoreAcount(channel()),
                       Language::main().IsChinese() ? "" : "_en");
}

std::string Config::PrivacyDataGuide() const {
    return fmt::format("PrivacyDataGuide_{}.txt",
                       Language::main().IsChinese() ? Source::Language_cn : Source::Language_en);
}

// A file that cannot be read leaves the names empty, and the answer is then type and name joined:
// "A" and "B" give "A_B".
std::string Config::GetAppNameJson(bool ishd) const {
    const std::string file = fmt::format("{}/ProjectConfig/{}/{}/appname{}", Settings::main().projectRoot, appKeyType(),
                                         appKeyName(), ishd ? "/appname_hd.json" : "/appname.json");
    const auto text = FileUtil::ReadStringFromFile(file);
    const Json names = text ? Json::Parse(*text, file) : Json();
    const bool isChinese = Language::main().GetLanguage() == SystemLanguage::Chinese;
    return names[isChinese ? "APP_NAME_CN_ANDROID" : "APP_NAME_EN_ANDROID"].String(appKeyType() + "_" + appKeyName());
}

bool ConfigSellMyApp::isActive() {
    return Common::isEditor() && main().isSellMyApp;
}

}  // namespace pintu
