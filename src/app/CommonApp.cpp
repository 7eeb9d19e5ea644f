/*
 * Answers questions about the app's identity and passes requests on to the host. Keys come from
 * the configuration, the shown name from the language tables, and the rest from the bridge that
 * fits the platform. The only state is the privacy step, kept per run.
 */
#include "app/Common.h"
#include "app/CommonPlatformWrapper.h"
#include "app/Config.h"
#include "app/Language.h"
#include "engine/storage/Files.h"

namespace pintu {

namespace {

struct PrivacyStep {
    bool isFinished = false;
    Event<> finished;
};

const CommonBasePlatformWrapper& Bridge() {
    return CommonPlatformWrapper::platform();
}

}  // namespace

std::string Common::appKeyName() {
    return Config::main().appKeyName();
}

std::string Common::appType() {
    return Config::main().appKeyType();
}

std::string Common::GetAppName() {
    return Bridge().GetAppName();
}

std::string Common::GetAppNameDisplay() {
    const std::string name = Language::main().GetAppName();
    const size_t suffix = name.find("HD");
    // "PuzzleHD" has the suffix at 6 and gives "Puzzle". Without "HD" the position is npos, and
    // substr returns the whole name. At 0 nothing would be left, so the name is kept.
    return suffix == 0 ? name : name.substr(0, suffix);
}

std::string Common::GetAppVersion() {
    return Bridge().GetAppVersion();
}

std::string Common::GetAppPackage() {
    return Bridge().GetAppPackage();
}

std::string Common::GetChannelName() {
    return Bridge().GetChannelName();
}

std::string Common::GetCachePath() {
    return Bridge().GetCachePath();
}

void Common::CleanCache() {
    const std::string folder = GetCachePath();
    std::error_code ignored;
    // A blank path means that there is no cache folder. A symbolic link is refused because the
    // files deleted would be those of the folder it points to.
    if (isBlankString(folder) || std::filesystem::is_symlink(folder, ignored)) return;
    for (const files::Path& entry : files::List(folder)) {
        if (!files::IsFolder(entry)) files::Remove(entry);
    }
}

void Common::QuorlStartUpFinish() {
    Bridge().QuorlStartUpFinish();
}

void Common::EnableAdSplash() {
    Bridge().EnableAdSplash();
}

void Common::SetIpInChina(bool isin) {
    Bridge().SetIpInChina(isin);
}

void Common::SetOrientation(int orientaion) {
    Bridge().SetOrientation(orientaion);
}

void Common::OnPrivacyFinish() {
    PrivacyStep& step = RunLocal<PrivacyStep>();
    if (step.isFinished) return;
    // Set before the host and the listeners are told, so a listener that calls this method again
    // returns at once, and isPrivacyFinish() is already true for it.
    step.isFinished = true;
    Bridge().OnPrivacyFinish();
    step.finished();
}

bool Common::isPrivacyFinish() {
    return RunLocal<PrivacyStep>().isFinished;
}

Event<>& Common::privacyFinished() {
    return RunLocal<PrivacyStep>().finished;
}

}  // namespace pintu
