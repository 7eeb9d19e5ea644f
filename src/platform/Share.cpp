/*
 * Passes share requests to the host class under method names given as text, so the compiler can't
 * check them against the host. The first use starts the sharing service before the configured
 * platforms are registered with it.
 */
#include "platform/Share.h"

#include "app/Config.h"
#include "app/Source.h"
#include "engine/core/RunLocal.h"
#include "host/HostKit.h"

namespace pintu {
namespace {

constexpr HostClass kHost("com.talvex.common.Share");

}  // namespace

Share& Share::main() {
    return RunLocal<Share>();
}

void Share::OnFirstUse() {
    // Init goes out with UMENG's id and key before the loop; the platforms in listSharePlatform
    // then go through InitPlatform in their listed order. An empty list leaves just the Init call.
    const Config& config = Config::main();
    Init(Source::UMENG, config.GetShareAppId(Source::UMENG), config.GetShareAppKey(Source::UMENG));
    for (const SharePlatformInfo& info : config.listSharePlatform) InitPlatform(info.source, info.appId, info.appKey);
}

void Share::Init(const std::string& source, const std::string& appId, const std::string& appKey) {
    kHost.Call("ShareInit", source, appId, appKey);
}

void Share::InitPlatform(const std::string& source, const std::string& appId, const std::string& appKey) {
    kHost.Call("InitPlatform", source, appId, appKey);
}

void Share::SetObjectInfo(const std::string& objName) {
    kHost.Call("SetObjectInfo", objName);
}

void Share::ShareWeb(const std::string& source, const std::string& title, const std::string& detail,
                     const std::string& url) {
    kHost.Call("ShareWeb", source, title, detail, url);
}

void Share::ShareImage(const std::string& source, const std::string& pic, const std::string& url) {
    kHost.Call("ShareImage", source, pic, url);
}

// The parameters share one type, so swapped arguments still compile; here the title stands before
// the picture.
void Share::ShareImageText(const std::string& source, const std::string& title, const std::string& pic,
                           const std::string& url) {
    kHost.Call("ShareImageText", source, title, pic, url);
}

}  // namespace pintu
