#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"

namespace pintu {

class HttpRequest;

/// One ad network with its ids, and its key for each type of ad.
struct AdInfo {
    std::string source, appid, appkey;
    std::string key_splash, key_splash_insert, key_banner, key_insert, key_native, key_video, key_insert_video;
};

/// Reads the ad configuration into a list of networks and, for each type of ad, the order in which to fall back on
/// them.
class AdConfigParser {
public:
    static constexpr int SOURCE_TYPE_SPLASH = 0;
    static constexpr int SOURCE_TYPE_BANNER = 1;
    static constexpr int SOURCE_TYPE_INSERT = 2;
    static constexpr int SOURCE_TYPE_SPLASH_INSERT = 3;
    static constexpr int SOURCE_TYPE_NATIVE = 4;
    static constexpr int SOURCE_TYPE_VIDEO = 5;
    static constexpr int SOURCE_TYPE_INSERT_VIDEO = 6;
    /// The folders of the shared files: in China, and elsewhere.
    static constexpr const char* COUNTRY_CN = "cn";
    static constexpr const char* COUNTRY_OTHER = "other";

    using OnAdConfigFinishedDelegate = Callback<AdConfigParser&>;

    /// Reads the app's file, the common one and the priorities. `url` is only logged.
    void StartParseConfig(const std::string& url);
    /// Reads a configuration fetched from the web as the app's file, or the app's file itself when the fetch failed.
    void OnHttpRequestFinished(const HttpRequest& req, bool isSuccess, const Bytes& data);
    /// Tells `callback` that the app's networks are read.
    void OnConfiFinish();
    /// Adds the networks of a file that are not known yet.
    void ReadPlatforms(const Json& root, const std::string& file);
    /// A source keeps only its first place in an order, so that every fallback chain ends.
    void ReadPriorities(const Json& root, const std::string& file);
    static bool IsPlatformContainSource(const Json& platform, const std::string& source);

    /// The channel's own network, for every type of ad.
    std::string GetAdSource(int type) const;
    /// The host has held the ids and keys since start-up; whoever asks later gets "0".
    std::string GetAppId(const std::string& /*source*/) const { return "0"; }
    std::string GetAdKey(const std::string& /*source*/, int /*type*/) const { return "0"; }

    /// Puts the type's cursor on that source, when its order has it.
    void InitPriority(const std::string& src, int type);
    /// Moves the type's cursor on; none past the end.
    const AdInfo* GetNextPriority(int type);
    /// None for a type without a fallback order.
    const std::vector<AdInfo>* GetListPriority(int type) const;

    OnAdConfigFinishedDelegate callback;
    std::vector<AdInfo> listPlatform;

private:
    void ReadAppPlatforms(const Json& root, const std::string& file);

    struct Priority {
        std::vector<AdInfo> list;
        size_t index = 0;
    };

    std::array<Priority, SOURCE_TYPE_VIDEO + 1> priorities_;
};

}  // namespace pintu
