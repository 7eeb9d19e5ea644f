// The app's identity and its cache folder.

#include "engine/core/Json.h"
#include "host/desktop/DesktopClasses.h"
#include "host/desktop/DesktopKit.h"

namespace pintu {
namespace {

constexpr const char* kClass = "com.talvex.common.CommonUtils";

// A channel given in the options wins. Otherwise the packaged file is read anew at each call, and
// a missing or unreadable file gives an empty name.
std::string ChannelOf(const DesktopKit& kit) {
    if (!kit.options().channel.empty()) return kit.options().channel;
    const auto file = kit.FindPackaged("GameData/common/channel.json");
    const auto text = file ? files::Read(*file) : std::nullopt;
    return text ? Json::Parse(*text, file->string())["channel_android"].String() : "";
}

}  // namespace

void RegisterCommonUtils(DesktopKit& kit) {
    // The handlers below hold references to the options or the kit, not copies, so both must
    // outlive them.
    const DesktopKitOptions& options = kit.options();
    kit.Register(kClass, "getAppName", [&options](const HostCall&) { return options.appName; });
    kit.Register(kClass, "getPackage", [&options](const HostCall&) { return options.package; });
    kit.Register(kClass, "getAppVersion", [&options](const HostCall&) { return options.version; });
    kit.Register(kClass, "getCachePath", [&options](const HostCall&) { return options.cacheFolder.string(); });
    kit.Register(kClass, "getChannelName", [&kit](const HostCall&) { return ChannelOf(kit); });
    // The app makes these calls on any host; registering them as no-ops keeps them from ending in
    // a HostError.
    kit.Ignore(kClass, {"OnPrivacyFinish", "SetIpInChina", "setOrientation"});
}

}  // namespace pintu
