#include "platform/apps/MoreAppParser.h"

#include "app/Common.h"
#include "app/Config.h"
#include "app/Source.h"
#include "app/media/HttpRequest.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"

namespace pintu {
namespace {

using ListKind = MoreAppParser::ListKind;

// clang-format off
constexpr std::string_view kUserAgent = "Mozilla/5.0 (iPhone; CPU iPhone OS 6_0 like Mac OS X) AppleWebKit/536.26 (KHTML, like Gecko) Version/6.0 Mobile/10A403 Safari/8536.25";
// clang-format on

/// The key that the entry lacks; none when it is complete.
const char* ReadEntry(const Json& entry, ListKind kind, ItemInfo& app) {
    const char* missing = nullptr;
    const auto require = [&](const char* key, const Json& value) {
        if (!value.AsString()) missing = key;
        return value.String();
    };
    const char* platform = Common::isAndroid() ? Source::ANDROID : Source::IOS;
    app.pic = require("pic", entry["pic"]);
    app.title = app.artist = require("title", entry["title"]);
    app.description = entry["detail"].String();
    app.id = require("PACKAGE", entry["PACKAGE"][platform]);
    app.url = require("URL", entry["URL"][platform]);
    if (kind == ListKind::Banner) app.icon = require("icon", entry["icon"]);

    const std::string androidStore = kind == ListKind::Banner ? Source::TAPTAP : Config::main().channel();
    app.appid = entry["APPID"][Common::isAndroid() ? androidStore : Source::APPSTORE].String();
    return entry["APPID"].isObject() ? missing : "APPID";
}

bool Suits(const ItemInfo& app, ListKind kind) {
    if (Common::isBlankString(app.url) || (kind == ListKind::AppCenter && Common::isBlankString(app.appid)))
        return false;
    return Common::GetAppName().find(app.title) == std::string::npos &&
           (Common::GetAppPackage() + ".pad").find(app.id) == std::string::npos;
}

}  // namespace

MoreAppParser::Apps MoreAppParser::parserJson(std::string_view data, ListKind kind) {
    const Json root = Json::Parse(data, "the app list");
    if (root && !root["app"].isArray()) LOG_ERROR("the app list has no array \"app\"");
    Apps apps;
    for (const Json& entry : root["app"].items()) {
        ItemInfo app;
        if (const char* missing = ReadEntry(entry, kind, app)) {
            LOG_ERROR("an entry of the app list has no usable \"{}\"", missing);
            return {};
        }
        if (Suits(app, kind)) apps.push_back(std::move(app));
    }
    LOG_DEBUG("MoreAppParser appList.Count={}", root["app"].size());
    return apps;
}

std::string MoreAppParser::GetAppIdCur() {
    return Config::main().appId();
}

void MoreAppParser::startParserAppList(const std::string& url) {
    LOG_DEBUG("MoreAppParser startParserAppList 0");
    HttpCall call;
    call.url = url;
    call.headers = {"User-Agent: " + std::string(kUserAgent)};
    HttpClient::main().Send(*this, std::move(call),
                            [this](const HttpResponse& response) { OnRequestFinished(response); });
}

void MoreAppParser::OnRequestFinished(const HttpResponse& response) {
    LOG_DEBUG("MoreAppParser OnRequestFinished isSuccess={}", response.ok());
    response.ok() ? parserAppList(response.body) : callbackFailed();
}

void MoreAppParser::OnHttpRequestFinished(const HttpRequest& /*request*/, bool isSuccess, const Bytes& data) {
    LOG_DEBUG("MoreAppParser OnHttpRequestFinished isSuccess={}", isSuccess);
    isSuccess ? parserAppList(data) : callbackFailed();
}

void MoreAppParser::parserAppList(std::string_view data) {
    callback(parserJson(data));
}

}  // namespace pintu
