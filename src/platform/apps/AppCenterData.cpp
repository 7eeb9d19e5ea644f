#include "platform/apps/AppCenterData.h"

#include "app/Common.h"
#include "app/Config.h"
#include "app/Settings.h"

namespace pintu {
namespace {

constexpr std::string_view kFolder = "/talvex/app_center/";

std::string ForAudience(std::string_view forKids, std::string_view forOthers) {
    return std::string(Config::main().APP_FOR_KIDS() ? forKids : forOthers);
}

std::string FileOf(const std::string& path) {
    return path.substr(kFolder.size());
}

}  // namespace

std::string AppCenterData::urlHomeGame() {
    return UrlOf(fileHomeGame());
}

std::string AppCenterData::urlMoreGame() {
    return UrlOf(FileOf(ForAudience("/talvex/app_center/applist_moreapp_kids.json",
                                    "/talvex/app_center/applist_moreapp_quendal.json")));
}

std::string AppCenterData::urlGame() {
    return UrlOf(fileGame());
}

std::string AppCenterData::fileHomeGame() {
    return FileOf(
        ForAudience("/talvex/app_center/applist_home_kids.json", "/talvex/app_center/applist_home_quendal.json"));
}

std::string AppCenterData::fileGame() {
    return FileOf("/talvex/app_center/app_game_page.json");
}

std::string AppCenterData::UrlOf(const std::string& file) {
    const std::string& host = Settings::main().cloudStorage;
    return Common::isBlankString(host) ? "" : host + std::string(kFolder) + file;
}

}  // namespace pintu
