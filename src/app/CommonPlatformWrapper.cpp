/*
 * Provides the app's name, version, folders and similar facts, either from the host or from the
 * run's own settings. The base class answers without a host, the Android class overrides most of
 * that with calls on Java classes, and platform() chooses between them. Both cache paths pass
 * through MakeAppCache, so they follow the same rule.
 */
#include "app/CommonPlatformWrapper.h"

#include "app/AppFolders.h"
#include "app/FileUtil.h"
#include "app/Platform2.h"
#include "app/Settings.h"
#include "app/Source.h"
#include "host/HostKit.h"

namespace pintu {
namespace {

/// Blank when there is no folder to put it in, so that nothing is ever cached or cleaned at the file system's root.
std::string MakeAppCache(const std::string& parent) {
    // An empty parent would otherwise turn into "/AppCache", directly under the root.
    if (parent.empty()) return {};
    const std::string folder = parent + "/AppCache";
    // Runs at every request, so the folder is made again if it was deleted in the meantime.
    files::CreateFolders(folder);
    return folder;
}

/// The bridge of the Android build: every operation is one call on the host.
class CommonAndroidWrapper : public CommonBasePlatformWrapper {
public:
    // Class and method names are plain strings that the C++ compiler cannot check; they have to
    // match the host's Java code exactly.
    static constexpr HostClass JAVA_CLASS_UTILS{"com.talvex.common.CommonUtils"};
    static constexpr HostClass JAVA_CLASS_SCREEN_UTILS{"com.talvex.common.ScreenUtil"};
    static constexpr HostClass JAVA_CLASS_QUORL{"com.talvex.quorl.MainActivity"};

    std::string GetAppName() const override { return Ask("getAppName"); }
    // The host names only the parent. Common::CleanCache therefore works inside the AppCache
    // subfolder and leaves the host's other cached files alone.
    std::string GetCachePath() const override { return MakeAppCache(Ask("getCachePath")); }
    std::string GetAppVersion() const override { return Ask("getAppVersion"); }
    std::string GetAppPackage() const override { return Ask("getPackage"); }
    std::string GetChannelName() const override { return Ask("getChannelName"); }
    void OnPrivacyFinish() const override { JAVA_CLASS_UTILS.Call("OnPrivacyFinish"); }
    void SetIpInChina(bool isin) const override { JAVA_CLASS_UTILS.Call("SetIpInChina", isin); }
    void SetOrientation(int orientaion) const override { JAVA_CLASS_UTILS.Call("setOrientation", orientaion); }
    // Goes to the activity's class, not to the utilities that most calls use.
    void QuorlStartUpFinish() const override { JAVA_CLASS_QUORL.Call("quorlStartUpFinish"); }
    int getHeightSystemTopBar() const override { return JAVA_CLASS_SCREEN_UTILS.Call<int>("getTopBarHeight"); }
    int getHeightSystemHomeBar() const override {
        return JAVA_CLASS_SCREEN_UTILS.Call<int>("getBottomNavigationBarHeight");
    }

private:
    // Shortcut for the utility methods that take no argument and return text.
    static std::string Ask(const char* method) { return JAVA_CLASS_UTILS.Call<std::string>(method); }
};

}  // namespace

std::string CommonBasePlatformWrapper::GetAppName() const {
    return Settings::kProductName;
}

std::string CommonBasePlatformWrapper::GetCachePath() const {
    return MakeAppCache(AppFolders::main().cache);
}

std::string CommonBasePlatformWrapper::GetAppVersion() const {
    return Settings::main().version;
}

std::string CommonBasePlatformWrapper::GetAppPackage() const {
    return Settings::main().package;
}

std::string CommonBasePlatformWrapper::GetChannelName() const {
    // The mere presence of this asset marks the channel; its content is not read.
    return FileUtil::FileIsExistAsset("channel/inmobi") ? Source::INMOB : Source::APPSTORE;
}

const CommonBasePlatformWrapper& CommonPlatformWrapper::platform() {
    // Neither object holds data of its own, so they can outlive a run, and the returned reference
    // stays valid until the program ends.
    static const CommonAndroidWrapper android;
    static const CommonBasePlatformWrapper withoutHost;
    // Both operands are existing objects, so the result refers to the Android one as its base
    // without copying it, and its overrides stay in force.
    return Platform2::main().isAndroid ? android : withoutHost;
}

}  // namespace pintu
