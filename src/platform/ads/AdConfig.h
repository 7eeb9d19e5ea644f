#pragma once

#include <string>

#include "platform/ads/AdConfigParser.h"

namespace pintu {

/// Names the build channel's own ad network.
struct DataAd {
    static std::string mainSource();
};

/// The ad configuration. Its first use reads the files and registers every network with the host.
class AdConfig {
public:
    static AdConfig& main();
    void OnFirstUse();

    std::string GetAdSource(int type) const { return adConfigParser.GetAdSource(type); }
    std::string GetAppId(const std::string& source) const { return adConfigParser.GetAppId(source); }
    std::string GetAdKey(const std::string& source, int type) const { return adConfigParser.GetAdKey(source, type); }
    void InitPriority(const std::string& src, int type) { adConfigParser.InitPriority(src, type); }
    const AdInfo* GetNextPriority(int type) { return adConfigParser.GetNextPriority(type); }

    void InitPlatform(const std::string& source, int type, const std::string& appId, const std::string& appKey,
                      const std::string& adKey);
    void SetEnableAdSplash(bool enable);
    void SetNoAdDay(int day);
    void AdSplashSetConfig(const std::string& source, const std::string& appId, const std::string& appKey);
    /// The host starts a network by itself when it is registered.
    void InitSDK() {}
    /// Asks leave to use the advertising identifier; this host kit has none to give.
    void RequestIDFA() {}

    AdConfigParser adConfigParser;
};

}  // namespace pintu
