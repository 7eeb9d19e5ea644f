/*
 * Builds folder paths from AppFolders, the settings and the edition's names. Developer mode, the
 * editor and the desktop tool decide whether a path leads to packaged content or into the
 * developer's tree. That tree hangs from dirProduct, so the resource data, the common folders and
 * the output folders all move with it. The paths are worked out at each call, so a changed setting
 * shows at the next one.
 */
#include "app/ResManager.h"

#include "app/AppFolders.h"
#include "app/Common.h"
#include "app/Config.h"
#include "app/Device.h"
#include "app/FileUtil.h"
#include "app/PackFolders.h"
#include "app/Settings.h"
#include "engine/core/Log.h"

namespace pintu {

namespace {

/// The desktop tool takes its folders from the settings; the editor finds them around its content.
bool IsDesktopTool() {
    return !Common::isEditor() && (Device::main().isScreenShot || Common::isMonoPlayer());
}

// A blank setting means the named folder under the app's data folder; a relative one counts from
// the working directory. Callers append "/" and more, so an end slash is dropped: "out/../tools/"
// in a program started in /home/a gives "/home/a/tools".
std::string SettingOrInData(const std::string& setting, const char* name) {
    std::string folder =
        setting.empty() ? AppFolders::main().data / name : std::filesystem::absolute(setting).lexically_normal();
    if (folder.ends_with('/')) folder.pop_back();
    return folder;
}

std::string ProductAroundProject() {
    std::string folder = FileUtil::GetLastDir(ResManager::dirProject());
    if (!ConfigSellMyApp::isActive()) folder = FileUtil::GetLastDir(folder);
    const std::string_view segment = "/product/";
    // The path is cut after its first "/product/": in "/a/product/game/x" that stands at 2, and 2
    // + 9 - 1 keeps ten characters, "/a/product". Without such a part, the folder climbed to is
    // the answer.
    const size_t at = folder.find(segment);
    return at == std::string::npos ? folder : folder.substr(0, at + segment.size() - 1);
}

std::string Packaged(const char* name) {
    return AppFolders::main().packaged() / name;
}

std::string WithEdition(const std::string& folder) {
    return folder + "/" + Common::appType() + "/" + Common::appKeyName();
}

// Hands the folder back, so that a return statement can log it on the way.
std::string Logged(const char* name, std::string folder) {
    LOG_DEBUG("Resource {}={}", name, folder);
    return folder;
}

}  // namespace

std::string ResManager::dirGameRes() {
    // Outside developer mode the answer is the bare constant, not a path under the packaged
    // folder.
    if (!Device::main().isDeveloperMode()) return Common::GAME_RES_DIR;
    // Without a product tree of the developer's, the tools work on the game resources that ship.
    const std::string developers = dirResourceDataGameRes();
    // With ConfigSellMyApp active the packaged folder is taken even when the developer's one
    // exists.
    return !ConfigSellMyApp::isActive() && files::IsFolder(developers) ? developers : Packaged(Common::GAME_RES_DIR);
}

std::string ResManager::dirGameData() {
    return Common::isEditor() ? Packaged(Common::GAME_DATA_DIR) : Common::GAME_DATA_DIR;
}

// The pack lies in the cache folder when it is in use, otherwise within the game resources.
// PackFolders::enable must not ask for this folder in turn, or the two would call each other
// without end.
std::string ResManager::dirCloudRes() {
    return (PackFolders::enable() ? AppFolders::main().cache.string() : dirGameRes()) + "/CloudRes";
}

bool ResManager::isCloudRes() {
    return Device::main().isDeveloperMode() || PackFolders::enable();
}

std::string ResManager::dirResource() {
    return AppFolders::main().resources();
}

std::string ResManager::dirScript() {
    return AppFolders::main().content / "Script";
}

std::string ResManager::dirPlugins() {
    return AppFolders::main().content / "Plugins";
}

// For the desktop tool, a blank projectRoot and the projectName "a" give "projects/a" under the
// data folder. Elsewhere it is the content folder, and neither setting counts.
std::string ResManager::dirProject() {
    const Settings& settings = Settings::main();
    return Logged("dirProject", IsDesktopTool()
                                    ? SettingOrInData(settings.projectRoot, "projects") + "/" + settings.projectName
                                    : AppFolders::main().content.string());
}

std::string ResManager::dirProduct() {
    const std::string& setting = Settings::main().productFolder;
    // A productFolder that is set wins in every mode. The search around the project is left for a
    // blank setting outside the desktop tool, where dirProject is the content folder.
    return Logged("dirProduct",
                  IsDesktopTool() || !setting.empty() ? SettingOrInData(setting, "product") : ProductAroundProject());
}

std::string ResManager::dirQuorl() {
    return FileUtil::GetLastDir(dirProduct());
}

std::string ResManager::dirProductCommon() {
    return dirProduct() + "/Common";
}

std::string ResManager::dirGameResCommon() {
    return dirProductCommon() + "/GameResCommon";
}

std::string ResManager::dirResourceData() {
    return Logged("dirResourceData", dirProduct() + "/" + Config::main().appProjectName() + "/ResourceData");
}

std::string ResManager::dirResourceDataApp() {
    return WithEdition(dirResourceData());
}

// The edition's own folder wins as soon as it exists; until then the common one serves, which is
// told apart by the key name alone, without the app type. The disk is asked at each call, so the
// answer can change during a run.
std::string ResManager::dirResourceDataGameRes() {
    const std::string own = dirResourceDataApp() + "/GameRes";
    return files::IsFolder(own) ? own : dirGameResCommon() + "/" + Common::appKeyName();
}

std::string ResManager::dirConfigData() {
    return dirResourceDataApp() + "/ConfigData";
}

std::string ResManager::dirProjectOutPut() {
    return Logged("dirProjectOutPut", dirQuorl() + "/ProjectOutPut/" + Config::main().appProjectName());
}

std::string ResManager::dirProjectOutPutApp() {
    return WithEdition(dirProjectOutPut());
}

std::string ResManager::dirProjectAndroid() {
    return dirQuorl() + "/project_android";
}

std::string ResManager::dirProjectOutPutQuorlApp() {
    return dirProjectAndroid() + "/Android";
}

std::string ResManager::dirProjectIos() {
    return dirQuorl() + "/project_ios";
}

// The app type and the key name are joined into one folder name here, where WithEdition nests two
// folders.
std::string ResManager::dirProjectXcode() {
    return dirProjectIos() + "/game_device_" + Common::appType() + "_" + Common::appKeyName();
}

}  // namespace pintu
