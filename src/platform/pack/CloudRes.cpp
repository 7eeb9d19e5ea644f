#include "platform/pack/CloudRes.h"

#include "app/Config.h"
#include "app/FileUtil.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/net/Fetch.h"
#include "platform/pack/PackInstaller.h"
#include "platform/version/CompareVersions.h"

namespace pintu {

CloudRes& CloudRes::main() {
    return RunLocal<CloudRes>();
}

Task<> CloudRes::CheckNeedShow() {
    LOG_DEBUG("CloudRes Config.main.urlVersionCloudRes={}", UrlForLog(Config::main().urlVersionCloudRes()));
    isNeedShow = false;
    if (!enable()) co_return;

    co_await CheckVersion();
    if (resVersionWeb.empty()) co_return;
    const bool hasPack = files::IsFolder(rootPath());
    const int order = CompareVersions(resVersionLocal, resVersionWeb);
    LOG_DEBUG("CloudRes Compare {} ret={}", hasPack ? "2" : "1 ", order);
    // A pack that a power cut or another program has spoilt is fetched again, not used damaged.
    isNeedShow = !hasPack || order < 0 || !PackInstaller(rootPath()).IsWhole();
    // A run that was killed just after the exchange has left the zip and the old pack behind.
    if (!isNeedShow) PackInstaller(rootPath()).CleanUp();
}

Task<> CloudRes::CheckVersion() {
    LOG_DEBUG("CheckVersion start CloudRes resVersionWeb={} resVersionLocal={}", resVersionWeb, resVersionLocal);
    resVersionWeb = co_await StartParserResWebVersion(Config::main().urlVersionCloudRes());
    resVersionLocal = GetResLocalVersion();
    LOG_DEBUG("CheckVersion end CloudRes resVersionWeb={} resVersionLocal={}", resVersionWeb, resVersionLocal);
}

std::string CloudRes::GetResLocalVersion() const {
    const std::string path = rootPath() + "/version.json";
    const auto json = enable() ? FileUtil::ReadStringFromFile(path) : FileUtil::ReadStringAsset(path);
    return json ? ParserJsonVersion(*json) : "1.0.0";
}

Task<std::string> CloudRes::StartParserResWebVersion(std::string url) {
    HttpCall call;
    call.url = std::move(url);
    call.timeLimit = 5;  // The start-up waits.
    const HttpResponse response = co_await Fetch(call);
    if (!response.ok()) {
        LOG_DEBUG("CloudRes OnHttpRequestFinished fail");
        co_return "";
    }
    const std::string version = ParserJsonVersion(response.body);
    LOG_DEBUG("CloudRes OnHttpRequestFinished finsh resVersionWeb={}", version);
    co_return version;
}

std::string CloudRes::ParserJsonVersion(std::string_view json) {
    return std::string(Trim(Json::ParseAnswer(json, "the resource pack's version file")["version"].String()));
}

}  // namespace pintu
