#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace pintu {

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

    /// Reads the app's file, the common one and the priorities. `url` is only logged.
    void StartParseConfig(const std::string& url);
    /// Adds the networks of a file that are not known yet.
    void ReadPlatforms(const Json& root, const std::string& file);
    /// A source keeps only its first place in an order, so that every fallback chain ends.
    void ReadPriorities(const Json& root, const std::string& file);
    static bool IsPlatformContainSource(const Json& platform, const std::string& source);

    /// Puts the type's cursor on that source, when its order has it.
    void InitPriority(const std::string& src, int type);
    /// Moves the type's cursor on; none past the end.
    const AdInfo* GetNextPriority(int type);
    /// None for a type without a fallback order.
    const std::vector<AdInfo>* GetListPriority(int type) const;

    std::vector<AdInfo> listPlatform;

private:
    struct Priority {
        std::vector<AdInfo> list;
        size_t index = 0;
    };

    std::array<Priority, SOURCE_TYPE_VIDEO + 1> priorities_;
};

}  // namespace pintu
