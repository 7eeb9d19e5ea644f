/*
 * Merges the app's and the shared network files into one list, then loads the fallback orders by
 * type of ad. The first entry for a source wins, so the reading order decides whose ids are kept.
 * Each order has a cursor, which InitPriority places and GetNextPriority advances as networks
 * fail.
 */
#include "platform/ads/AdConfigParser.h"

#include "app/Common.h"
#include "app/Config.h"
#include "app/FileUtil.h"
#include "app/ResManager.h"
#include "app/Source.h"
#include "app/StoreBuild.h"
#include "app/media/HttpRequest.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "platform/IPInfo.h"
#include "platform/ads/AdConfig.h"

namespace pintu {
namespace {

/// By type of ad.
constexpr const char* kPriorityKeys[] = {"priority_splash",        "priority_banner", "priority_insert",
                                         "priority_splash_insert", "priority_native", "priority_video"};

std::string SystemName() {
    return Common::isAndroid() ? Source::ANDROID : Common::isWinUWP() ? Source::WIN : Source::IOS;
}

std::string AppFile() {
    // An Android pad build on the TAPTAP channel tries the stem plus "_taptap_hd.json" and, if
    // that asset is missing, takes the stem plus "_hd.json". Other channels don't look for the
    // asset.
    const std::string stem = ResManager::dirGameData() + "/adconfig/ad_config_" + SystemName();
    const std::string ending = StoreBuild::appForPad() ? "_hd.json" : ".json";
    const std::string channelFile = stem + "_taptap" + ending;
    const bool hasChannelFile =
        Common::isAndroid() && Config::main().channel() == Source::TAPTAP && FileUtil::FileIsExistAsset(channelFile);
    return hasChannelFile ? channelFile : stem + ending;
}

std::vector<AdInfo>::const_iterator FindSource(const std::vector<AdInfo>& list, const std::string& source) {
    return std::ranges::find(list, source, &AdInfo::source);
}

/// The list's new entry for the object's source; none when it has that source already, or the object names none.
AdInfo* AddSource(std::vector<AdInfo>& list, const Json& object, const std::string& file) {
    const std::string source = object["source"].String();
    if (source.empty()) LOG_ERROR("{} has an entry without a source", file);
    // A repeated source is skipped without a log entry, as the common file may well list networks
    // that the app's file has already set.
    if (source.empty() || FindSource(list, source) != list.end()) return nullptr;
    list.emplace_back().source = source;
    // This points into the vector, so it holds only until the next entry is added; callers fill
    // the entry at once.
    return &list.back();
}

}  // namespace

void AdConfigParser::StartParseConfig(const std::string& url) {
    LOG_DEBUG("StartParseConfig:{}", UrlForLog(url));
    listPlatform.clear();
    const std::string appFile = AppFile();
    LOG_DEBUG("ParseJsonDataApp filename={} Config.main.channel{}", appFile.substr(appFile.rfind('/') + 1),
              Config::main().channel());
    // The app's file is read before the common one so that its ids win. The callback runs inside
    // this call, when neither the common networks nor the priorities have been read.
    ReadAppPlatforms(FileUtil::ReadJsonAuto(appFile), appFile);

    const std::string folder = fmt::format("{}/adconfig/{}", Common::RES_CONFIG_DATA_COMMON,
                                           Common::isAndroid() || IPInfo::isInChina() ? COUNTRY_CN : COUNTRY_OTHER);
    const std::string commonFile = folder + "/ad_config_common_" + SystemName() + ".json";
    ReadPlatforms(FileUtil::ReadJsonAuto(commonFile), commonFile);
    // Windows has network files of its own but shares the IOS priorities.
    const std::string priorityFile =
        folder + "/ad_config_priority_" + (Common::isAndroid() ? Source::ANDROID : Source::IOS) + ".json";
    ReadPriorities(FileUtil::ReadJsonAuto(priorityFile), priorityFile);
}

void AdConfigParser::OnHttpRequestFinished(const HttpRequest& req, bool isSuccess, const Bytes& data) {
    // The list isn't cleared here: a fetched entry adds a new source but doesn't replace the ids
    // of one already listed.
    if (isSuccess) return ReadAppPlatforms(Json::ParseAnswer(data, "the ad configuration"), UrlForLog(req.strUrl));
    const std::string appFile = AppFile();
    ReadAppPlatforms(FileUtil::ReadJsonAuto(appFile), appFile);
}

void AdConfigParser::OnConfiFinish() {
    callback(*this);
}

void AdConfigParser::ReadAppPlatforms(const Json& root, const std::string& file) {
    ReadPlatforms(root, file);
    OnConfiFinish();
}

std::string AdConfigParser::GetAdSource(int /*type*/) const {
    return DataAd::mainSource();
}

void AdConfigParser::ReadPlatforms(const Json& root, const std::string& file) {
    for (const Json& network : root["platform"].items()) {
        AdInfo* info = AddSource(listPlatform, network, file);
        if (!info) continue;
        const auto read = [&network](const char* key) { return network[key].String("0"); };
        info->appid = read("appid");
        info->appkey = read("appkey");
        info->key_splash = read("key_splash");
        info->key_splash_insert = read("key_splash_insert");
        info->key_banner = read("key_banner");
        info->key_insert = read("key_insert");
        info->key_native = read("key_native");
        info->key_video = read("key_video");
        info->key_insert_video = read("key_insert_video");
    }
}

void AdConfigParser::ReadPriorities(const Json& root, const std::string& file) {
    // The type is the index into both arrays, so kPriorityKeys must keep the order of the
    // SOURCE_TYPE constants, 0 to 5.
    for (size_t type = 0; type < priorities_.size(); ++type) {
        const Json order = root[kPriorityKeys[type]];
        if (root && !order.isArray()) LOG_ERROR("{} lacks the list {}", file, kPriorityKeys[type]);
        // Clears the old order and puts the cursor back to 0 before the new entries are added.
        priorities_[type] = {};
        for (const Json& entry : order.items()) AddSource(priorities_[type].list, entry, file);
    }
}

bool AdConfigParser::IsPlatformContainSource(const Json& platform, const std::string& source) {
    // AsString gives an optional, so an item without a source matches nothing, not even an empty
    // name.
    return std::ranges::any_of(platform.items(), [&](const Json& item) { return item["source"].AsString() == source; });
}

void AdConfigParser::InitPriority(const std::string& src, int type) {
    // at() throws for a type outside 0 to 5, which includes SOURCE_TYPE_INSERT_VIDEO. A source
    // that isn't in the order leaves the cursor where it was.
    Priority& priority = priorities_.at(type);
    const auto found = FindSource(priority.list, src);
    if (found != priority.list.end()) priority.index = found - priority.list.begin();
}

const AdInfo* AdConfigParser::GetNextPriority(int type) {
    auto& [list, index] = priorities_.at(type);
    // The cursor stands on the source already tried, so it moves before reading. With three
    // entries and the cursor at 0, the calls give entries 1 and 2, then none until InitPriority
    // sets it back.
    ++index;
    LOG_DEBUG("GetNextPriority:listPriority.Count={} type={} idx={}", list.size(), type, index);
    return index < list.size() ? &list[index] : nullptr;
}

const std::vector<AdInfo>* AdConfigParser::GetListPriority(int type) const {
    return type >= 0 && type < std::ssize(priorities_) ? &priorities_[type].list : nullptr;
}

}  // namespace pintu
