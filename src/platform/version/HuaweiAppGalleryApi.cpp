/*
 * Fetches a token and then, with it, the version that the store holds for an app. The token, its
 * refusal and the version are kept in the object, so later calls answer from memory. A failure at
 * either step becomes 0.0.0, which AppVersionBase reads as a build under review.
 */
#include "platform/version/HuaweiAppGalleryApi.h"

#include <nlohmann/json.hpp>

#include "app/AppStoreAcount.h"
#include "app/Common.h"
#include "app/Config.h"
#include "app/Settings.h"
#include "app/Source.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/net/Fetch.h"
#include "platform/version/AppVersionBase.h"

namespace pintu {
namespace {

// Older than a real release, so that this build looks newer than the store's.
constexpr const char* kUnreleased = "0.0.0";

// The setting wins; the store account's entry fills in for an empty one.
std::string Credential(const std::string& setting, std::string_view field) {
    if (!setting.empty()) return setting;
    return AppStoreAcount::main().GetAcountInfo(Source::HUAWEI, Config::main().GetAppStoreAcount(Source::HUAWEI),
                                                field);
}

HttpCall CallOf(const std::string& path) {
    HttpCall call;
    call.url = ServiceUrl(Settings::main().publishingApi, path);
    call.headers = {"Content-Type: application/json"};
    // The limit is for each request, so the token and the version together may take 10 seconds.
    call.timeLimit = AppVersionBase::kTimeLimit;
    // The token request holds the client's secret, and the version request the client id and the token.
    call.carriesSecret = true;
    return call;
}

// A failed request gives an empty Json, so callers treat it like a reply without the field they
// need.
Json ReplyOf(const HttpResponse& response) {
    return response.ok() ? Json::ParseAnswer(response.body, "the publishing API's reply") : Json();
}

}  // namespace

HuaweiAppGalleryApi& HuaweiAppGalleryApi::main() {
    return RunLocal<HuaweiAppGalleryApi>();
}

HuaweiAppGalleryApi::HuaweiAppGalleryApi()
    : clientId_(Credential(Settings::main().publishingClientId, AppStoreAcount::Type_ClientId)),
      clientSecret_(Credential(Settings::main().publishingClientSecret, AppStoreAcount::Type_ClientSecret)) {}

// The id is taken by value, so that the coroutine keeps its own copy while it waits. A version
// once stored is answered again, and so is 0.0.0 after a failure.
Task<std::string> HuaweiAppGalleryApi::GetVersion(std::string appId) {
    co_await RequestToken();
    if (!appVersion_.empty()) co_return appVersion_;
    // Without a token the API refuses the version request, so it is not sent.
    if (accessToken_.empty()) co_return appVersion_ = kUnreleased;

    HttpCall call = CallOf("/api/publish/v2/app-info?appId=" + PercentEncode(appId));
    call.headers.push_back("client_id: " + clientId_);
    call.headers.push_back("Authorization: Bearer " + accessToken_);
    const HttpResponse response = co_await Fetch(call);
    LOG_DEBUG("Task HuaweiAppGalleryApi OnRequestFinishedVersion");

    const Json info = ReplyOf(response)["appInfo"];
    const std::string version = info["versionNumber"].String("1.0.0");
    // The fallback 1.0.0 also appears when appInfo is missing, so the version alone does not show
    // a failure.
    if (!info.isObject() || version.empty()) {
        LOG_DEBUG("Task HuaweiAppGalleryApi OnRequestFinishedVersion fail");
        co_return appVersion_ = kUnreleased;
    }
    // For a build 1.2.0, a listed 1.2.0 with a nonzero releaseState becomes 0.0.0, and with 0 it
    // stays 1.2.0. Another listed version, such as 1.3.0, is taken whatever its state.
    appVersion_ = version == Common::GetAppVersion() && info["releaseState"].Int() != 0 ? kUnreleased : version;
    LOG_DEBUG("Task  HuaweiAppGalleryApi version={}", appVersion_);
    co_return appVersion_;
}

Task<> HuaweiAppGalleryApi::GetToken() {
    LOG_DEBUG("Task ExecuteAsync before");
    co_await RequestToken();
    LOG_DEBUG("Task ExecuteAsync end");
}

Task<> HuaweiAppGalleryApi::RequestToken() {
    LOG_DEBUG("Task start");
    if (!accessToken_.empty() || isTokenRefused_) co_return;

    HttpCall call = CallOf("/api/oauth2/v1/token");
    call.method = HttpCall::Method::Post;
    nlohmann::ordered_json grant;
    grant["grant_type"] = "client_credentials";
    grant["client_id"] = clientId_;
    grant["client_secret"] = clientSecret_;
    call.body = grant.dump();
    const HttpResponse response = co_await Fetch(call);

    accessToken_ = ReplyOf(response)["access_token"].String();
    if (accessToken_.empty()) {
        LOG_DEBUG("HuaweiAppGalleryApi OnRequestFinishedToken fail");
        // Asked once in a run, as a token that came would be.
        isTokenRefused_ = true;
    }
}

}  // namespace pintu
