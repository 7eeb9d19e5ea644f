#include "platform/apps/MoreAppParser.h"

#include "app/Common.h"
#include "app/Config.h"
#include "app/Source.h"
#include "app/media/HttpRequest.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/time/Worker.h"
#include "platform/ListValues.h"

namespace pintu {
namespace {

using ListKind = MoreAppParser::ListKind;

// clang-format off
constexpr std::string_view kUserAgent = "Mozilla/5.0 (iPhone; CPU iPhone OS 6_0 like Mac OS X) AppleWebKit/536.26 (KHTML, like Gecko) Version/6.0 Mobile/10A403 Safari/8536.25";
// clang-format on

/// What the reading asks of the running app, learnt on the main thread so that a worker can read the list.
struct ThisApp {
    static ThisApp Now() {
        return {Common::isAndroid(), Config::main().channel(), Common::GetAppName(), Common::GetAppPackage()};
    }

    bool isAndroid;
    std::string channel;
    std::string name;
    std::string package;
};

/// The key that the entry lacks or holds unusably; none when it is complete.
const char* ReadEntry(const Json& entry, ListKind kind, const ThisApp& self, ItemInfo& app) {
    const char* missing = nullptr;
    const auto require = [&](const char* key, std::optional<std::string> value) {
        if (!value) missing = key;
        return std::move(value).value_or("");
    };
    const char* platform = self.isAndroid ? Source::ANDROID : Source::IOS;
    app.pic = require("pic", ListValues::Address(entry["pic"]));
    app.title = app.artist = require("title", ListValues::Title(entry["title"]));
    app.description = ListValues::Detail(entry["detail"]).value_or("");
    app.id = require("PACKAGE", ListValues::Id(entry["PACKAGE"][platform]));
    app.url = require("URL", ListValues::Address(entry["URL"][platform]));
    if (kind == ListKind::Banner) app.icon = require("icon", ListValues::Address(entry["icon"]));

    const std::string androidStore = kind == ListKind::Banner ? Source::TAPTAP : self.channel;
    // Optional: an entry whose id is missing or unusable is left out only where that id is needed.
    app.appid = ListValues::Id(entry["APPID"][self.isAndroid ? androidStore : Source::APPSTORE]).value_or("");
    return entry["APPID"].isObject() ? missing : "APPID";
}

bool Suits(const ItemInfo& app, ListKind kind, const ThisApp& self) {
    if (Common::isBlankString(app.url) || (kind == ListKind::AppCenter && Common::isBlankString(app.appid)))
        return false;
    return self.name.find(app.title) == std::string::npos && (self.package + ".pad").find(app.id) == std::string::npos;
}

MoreAppParser::Apps ReadApps(std::string_view data, ListKind kind, const ThisApp& self) {
    MoreAppParser::Apps apps;
    const auto count = Json::ParseList(data, "the app list", "app", [&](const Json& entry) {
        ItemInfo app;
        // An entry that cannot be used is left out, and the others stay.
        if (const char* missing = ReadEntry(entry, kind, self, app)) {
            LOG_ERROR("an entry of the app list has no usable \"{}\"", missing);
        } else if (Suits(app, kind, self)) {
            apps.push_back(std::move(app));
        }
        return apps.size() < MoreAppParser::kMostApps;
    });
    if (!count) return {};
    LOG_DEBUG("MoreAppParser appList.Count={}", *count);
    return apps;
}

}  // namespace

MoreAppParser::Apps MoreAppParser::parserJson(std::string_view data, ListKind kind) {
    return ReadApps(data, kind, ThisApp::Now());
}

void MoreAppParser::ReadOffFrame(Owner owner, Bytes data, ListKind kind, std::function<void(const Apps&)> onRead) {
    Worker::main().Run<Apps>(
        std::move(owner), [data = std::move(data), kind, self = ThisApp::Now()] { return ReadApps(data, kind, self); },
        [onRead = std::move(onRead)](const Apps& apps) { onRead(apps); });
}

std::string MoreAppParser::GetAppIdCur() {
    return Config::main().appId();
}

void MoreAppParser::startParserAppList(const std::string& url) {
    LOG_DEBUG("MoreAppParser startParserAppList 0");
    HttpCall call;
    call.url = url;
    call.headers = {"User-Agent: " + std::string(kUserAgent)};
    HttpClient::main().Send(*this, std::move(call), [this](HttpResponse response) { OnRequestFinished(response); });
}

void MoreAppParser::OnRequestFinished(HttpResponse& response) {
    LOG_DEBUG("MoreAppParser OnRequestFinished isSuccess={}", response.ok());
    response.ok() ? parserAppList(std::move(response.body)) : callbackFailed();
}

void MoreAppParser::OnHttpRequestFinished(const HttpRequest& /*request*/, bool isSuccess, Bytes& data) {
    LOG_DEBUG("MoreAppParser OnHttpRequestFinished isSuccess={}", isSuccess);
    isSuccess ? parserAppList(std::move(data)) : callbackFailed();
}

void MoreAppParser::parserAppList(Bytes data) {
    ReadOffFrame(*this, std::move(data), ListKind::AppCenter, [this](const Apps& apps) { callback(apps); });
}

}  // namespace pintu
