/*
 * Asks one service for the version on behalf of several stores, with the store in the path and
 * this build's version, package and app id in the query; the base class sends the request and
 * finishes.
 */
#include "platform/version/AppVersionMaker.h"

#include "app/Common.h"
#include "app/Config.h"
#include "app/Settings.h"
#include "app/Source.h"
#include "engine/net/HttpClient.h"
#include "platform/version/StorePages.h"

namespace pintu {

std::string AppVersionMaker::ServiceAddress(std::string_view store, std::string_view appId) {
    return ServiceUrl(
        Settings::main().versionService,
        fmt::format("/AppVersion_{}?cur_version={}&package={}&appid={}", store, PercentEncode(Common::GetAppVersion()),
                    PercentEncode(Common::GetAppPackage()), PercentEncode(appId)));
}

void AppVersionMaker::StartParseVersion() {
    strUrlAppstore = strUrlComment = store_pages::Xiaomi(Common::GetAppPackage());
    Request(ServiceAddress(store_, Config::main().appId()));
}

void AppVersionTaptap::StartParseVersion() {
    // Looked up by store, since this checker also runs in Huawei builds.
    const std::string appId = Config::main().GetAppId(Source::TAPTAP);
    strUrlAppstore = store_pages::Taptap(appId);
    strUrlComment = store_pages::TaptapReview(appId);
    Request(ServiceAddress(Source::TAPTAP, appId));
}

// Fills the fields but does not finish the check. The closing bracket as the last marker skips the
// rest of the tag's attributes.
void AppVersionTaptap::ParseDataFromWeb(std::string_view page) {
    strUpdateNote = Trim(CutOut(page, {"id=\"app-log\"", ">"}, "</div>"));
    strVersionStore = Trim(CutOut(page, {"softwareVersion", "info-item-content", ">"}, "</span>"));
}

}  // namespace pintu
