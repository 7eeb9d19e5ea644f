/*
 * Gets the version from the publishing API in a routine. The other entry points bring it by an
 * HTTP request or from a web view, and all but the logging one end in ParseFinished, which
 * compares and reports.
 */
#include "platform/version/AppVersionHuawei.h"

#include "app/Common.h"
#include "app/Config.h"
#include "app/Settings.h"
#include "app/Source.h"
#include "app/StoreBuild.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/net/HttpClient.h"
#include "engine/time/Routine.h"
#include "platform/version/AppVersionMaker.h"
#include "platform/version/HuaweiAppGalleryApi.h"
#include "platform/version/StorePages.h"

namespace pintu {
namespace {

std::string AppId() {
    return Config::main().GetAppIdOfStore(Source::HUAWEI);
}

}  // namespace

AppVersionHuawei& AppVersionHuawei::main() {
    return RunLocal<AppVersionHuawei>();
}

void AppVersionHuawei::StartParseVersion() {
    // ParseFinished looks at this when the version is blank, and GetVersion answers 0.0.0 rather
    // than blank.
    isFirstCreat = Common::GetAppVersion() == "1.0.0";
    strUrlAppstore = strUrlComment = store_pages::Huawei(AppId());
    StartRoutine(*this, AskPublishingApi());
}

Task<> AppVersionHuawei::AskPublishingApi() {
    // A failed request gives 0.0.0 here, so a build 1.2.0 then counts as newer than the store's
    // and thus as under review.
    strVersionStore = co_await HuaweiAppGalleryApi::main().GetVersion(AppId());
    LOG_DEBUG("version huawei Task strVersionStore={}", strVersionStore);
    ParseFinished();
}

void AppVersionHuawei::ParseData(const Bytes& data) {
    const Json reply = Json::ParseAnswer(data, "the version service's reply");
    if (!reply) return;
    strUpdateNote = reply["update_note"]["cn"].String("update note");
    // A reply without a version is taken as this build's own, so the comparison gives 0: neither
    // an update nor a review.
    strVersionStore = reply["version"].String(Common::GetAppVersion());
}

void AppVersionHuawei::StartParseVersionOld() {
    Request(AppVersionMaker::ServiceAddress(Source::HUAWEI, AppId()));
}

void AppVersionHuawei::StartParseVersionWeixinJsonFile() {
    const std::string path = fmt::format("/AppVersion/{}/{}/appversion.json", PercentEncode(Common::GetAppName()),
                                         PercentEncode(Config::main().appKeyType()));
    Request(ServiceUrl(Settings::main().cloudStorage, path),
            std::bind_front(&AppVersionHuawei::DoParseJsonWeixinJsonFile, this));
}

void AppVersionHuawei::DoParseJsonWeixinJsonFile(const Bytes& data) {
    const Json app = Json::ParseAnswer(data, "appversion.json")[Config::main().appKeyName()];
    strUpdateNote = app["update_note"]["cn"].String();
    // No fallback to this build's version here: a missing entry leaves the version blank.
    strVersionStore = app[StoreBuild::appForPad() ? "version_hd" : "version"][Source::ANDROID].String();
}

// No Request stands behind a web view's text, so the check has to be finished here.
void AppVersionHuawei::DoParse(const std::string& html) {
    ParseData(html);
    ParseFinished();
}

// The answer stays in the API object, so a later check gets it without a request.
Task<> AppVersionHuawei::GetAppVersionAPI() {
    LOG_DEBUG("Task GetVersion start");
    const std::string version = co_await HuaweiAppGalleryApi::main().GetVersion(AppId());
    LOG_DEBUG("Task GetVersion end ret={}", version);
}

}  // namespace pintu
