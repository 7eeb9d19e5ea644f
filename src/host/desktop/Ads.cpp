// A desktop has no ad network. Banners and interstitials fail; a rewarded video is granted at once, so that a child
// can always have what it would have earned.

#include "host/desktop/DesktopClasses.h"
#include "host/desktop/DesktopKit.h"

namespace pintu {
namespace {

/// Registers the method that names the network of a kind of ad, and answers where that name is kept.
std::shared_ptr<const std::string> RegisterSource(DesktopKit& kit, const char* className, const char* method) {
    auto source = std::make_shared<std::string>();
    kit.Register(className, method, [source](const HostCall& call) { *source = call.Arg<std::string>(0); });
    return source;
}

}  // namespace

void RegisterAds(DesktopKit& kit) {
    kit.Ignore("com.talvex.common.CommonAd", {"InitPlatform", "SetEnableAdSplash", "SetNoAdDay", "AdSplash_SetConfig"});
    kit.Ignore("com.talvex.common.AdOfferWallCommon",
               {"setObjectInfo", "setType", "setAd", "PreLoad", "show", "onClick"});

    const char* banner = "com.talvex.common.AdBannerCommon";
    kit.Register(banner, "adBanner_show",
                 [&kit, source = RegisterSource(kit, banner, "adBanner_setAd")](const HostCall& call) {
                     if (call.Arg<bool>(0)) ReplyToListener(kit, "AdBannerDidReceiveAdFail", *source);
                 });

    const char* insert = "com.talvex.common.AdInsertCommon";
    kit.Register(insert, "adIndsert_show",
                 [&kit, source = RegisterSource(kit, insert, "adIndsert_setAd")](const HostCall&) {
                     ReplyToListener(kit, "AdInsertDidFail", *source);
                 });

    const char* native = "com.talvex.common.AdNativeCommon";
    kit.Ignore(native, {"adNative_SetObjectInfo", "adNative_onClick"});
    kit.Register(native, "adNative_show",
                 [&kit, source = RegisterSource(kit, native, "adNative_setAd")](const HostCall&) {
                     ReplyToListener(kit, "AdNativeDidFail", *source);
                 });

    const char* video = "com.talvex.common.AdVideoCommon";
    kit.Ignore(video, {"setObjectInfo", "setType", "PreLoad", "onClick"});
    kit.Register(video, "canShow", [](const HostCall&) { return false; });
    kit.Register(video, "show", [&kit, source = RegisterSource(kit, video, "setAd")](const HostCall&) {
        ReplyToListener(kit, "AdVideoDidStart", *source);
        ReplyToListener(kit, "AdVideoDidFinish", *source);
    });
}

}  // namespace pintu
