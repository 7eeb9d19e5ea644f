/*
 * Builds the web addresses of an app's store pages. Each function reads its store's base address
 * from the settings at the call, and Page joins the path and the id to it.
 */
#include "platform/version/StorePages.h"

#include "app/Settings.h"
#include "engine/net/HttpClient.h"

namespace pintu::store_pages {
namespace {

// Only the id is percent-encoded; path and end go in as written, so their slashes and question
// marks keep their meaning. TaptapReview("12") asks for "/app/12/review".
std::string Page(const std::string& store, std::string_view path, std::string_view id, std::string_view end = "") {
    return ServiceUrl(store, fmt::format("{}{}{}", path, PercentEncode(id), end));
}

}  // namespace

std::string Apple(std::string_view appId, bool isInChina) {
    return Page(Settings::main().storeApple, isInChina ? "/cn/app/id" : "/us/app/id", appId);
}

std::string GooglePlay(std::string_view package) {
    return Page(Settings::main().storeGooglePlay, "/store/apps/details?id=", package);
}

std::string Huawei(std::string_view appId) {
    // What follows the # is a fragment, which a browser does not send to the server.
    return Page(Settings::main().storeAppGallery, "/#/app/C", appId);
}

std::string HuaweiReview(std::string_view appId) {
    return Page(Settings::main().storeHuawei, "/app/C", appId);
}

std::string Microsoft(std::string_view appId) {
    return Page(Settings::main().storeMicrosoft, "/store/apps/", appId);
}

std::string Taptap(std::string_view appId) {
    return Page(Settings::main().storeTaptap, "/app/", appId);
}

std::string TaptapReview(std::string_view appId) {
    return Page(Settings::main().storeTaptap, "/app/", appId, "/review");
}

std::string Xiaomi(std::string_view package) {
    return Page(Settings::main().storeXiaomi, "/details?id=", package);
}

}  // namespace pintu::store_pages
