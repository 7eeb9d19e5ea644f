/*
 * Registers the parsed ad networks with the host and hands it the app's ad settings. The parser
 * has to fill its list first, since registration walks that list. Later calls for priorities go to
 * the same parser, while the setters go straight to the host.
 */
#include "platform/ads/AdConfig.h"

#include "app/AppCommon.h"
#include "app/Config.h"
#include "app/Source.h"
#include "engine/core/RunLocal.h"
#include "host/HostKit.h"

namespace pintu {
namespace {

constexpr HostClass kHost("com.talvex.common.CommonAd");

}  // namespace

std::string DataAd::mainSource() {
    // On the oppo and XIAOMI channels the channel name doubles as the network name; a TAPTAP
    // build, for one, gets GDT.
    const std::string channel = Config::main().channel();
    return channel == Source::oppo || channel == Source::XIAOMI ? channel : Source::GDT;
}

AdConfig& AdConfig::main() {
    return RunLocal<AdConfig>();
}

void AdConfig::OnFirstUse() {
    adConfigParser.StartParseConfig(AppCommon::urlAdConfig());
    for (const AdInfo& info : adConfigParser.listPlatform) {
        // One network takes seven registrations, which differ in type and key. A key that the file
        // lacks was read as "0" and is still sent, so two networks make fourteen calls.
        const auto add = [&](int type, const std::string& key) {
            InitPlatform(info.source, type, info.appid, info.appkey, key);
        };
        add(AdConfigParser::SOURCE_TYPE_BANNER, info.key_banner);
        add(AdConfigParser::SOURCE_TYPE_INSERT, info.key_insert);
        add(AdConfigParser::SOURCE_TYPE_SPLASH_INSERT, info.key_splash_insert);
        add(AdConfigParser::SOURCE_TYPE_SPLASH, info.key_splash);
        add(AdConfigParser::SOURCE_TYPE_NATIVE, info.key_native);
        add(AdConfigParser::SOURCE_TYPE_VIDEO, info.key_video);
        add(AdConfigParser::SOURCE_TYPE_INSERT_VIDEO, info.key_insert_video);
    }
    SetNoAdDay(Config::main().NO_AD_DAY());
    SetEnableAdSplash(true);
}

void AdConfig::InitPlatform(const std::string& source, int type, const std::string& appId, const std::string& appKey,
                            const std::string& adKey) {
    kHost.Call("InitPlatform", source, type, appId, appKey, adKey);
}

void AdConfig::SetEnableAdSplash(bool enable) {
    kHost.Call("SetEnableAdSplash", enable);
}

void AdConfig::SetNoAdDay(int day) {
    kHost.Call("SetNoAdDay", day);
}

void AdConfig::AdSplashSetConfig(const std::string& source, const std::string& appId, const std::string& appKey) {
    kHost.Call("AdSplash_SetConfig", source, appId, appKey);
}

}  // namespace pintu
