#include "platform/apps/AppCenterData.h"

#include "app/Common.h"
#include "app/Config.h"
#include "app/Settings.h"

namespace pintu {
namespace {

std::string ForAudience(const std::string& list) {
    return list + (Config::main().APP_FOR_KIDS() ? "_kids.json" : "_quendal.json");
}

}  // namespace

std::string AppCenterData::urlMoreGame() {
    return UrlOf(ForAudience("applist_moreapp"));
}

std::string AppCenterData::fileHomeGame() {
    return ForAudience("applist_home");
}

std::string AppCenterData::UrlOf(const std::string& file) {
    const std::string& host = Settings::main().cloudStorage;
    return Common::isBlankString(host) ? "" : host + "/talvex/app_center/" + file;
}

}  // namespace pintu
