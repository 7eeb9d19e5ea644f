#include "app/media/HttpRequest.h"

#include "app/AppFolders.h"
#include "app/Common.h"
#include "app/MD5.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/CacheFile.h"

namespace pintu {
namespace {

constexpr int kNotModified = 304;

files::Path CacheFileOf(const std::string& url) {
    return files::Path(Common::GetCachePath()) / MD5::GetMD5(url);
}

}  // namespace

void HttpRequest::Get(std::string url) {
    LOG_DEBUG("HttpRequest Get start");
    strUrl = std::move(url);
    isReadFromCatch = false;
    if (isEnableCache) {
        LOG_DEBUG("HttpRequest Get EnableReadFromCache");
        const Bytes cached = files::Read(CacheFileOf(strUrl)).value_or("");
        isReadFromCatch = !cached.empty();
        if (isReadFromCatch) return Finish(true, cached);
    }

    LOG_DEBUG("HttpRequest Get:url={}", UrlForLog(strUrl));
    HttpCall call;
    call.url = strUrl;
    call.timeLimit = timeLimit;
    call.carriesSecret = carriesSecret;
    HttpClient::main().Send(owner_, std::move(call), [request = *this](const HttpResponse& response) {
        LOG_DEBUG("HttpRequest OnRequestFinished 1");
        if (!response.error.empty()) {
            LOG_DEBUG("HttpRequest {} failed: {}", UrlForLog(request.strUrl), response.error);
            return request.Finish(false, {});
        }
        const bool isSuccess = response.ok() || response.status == kNotModified;
        if (isSuccess && request.isEnableCache) files::WriteCacheFile(CacheFileOf(request.strUrl), response.body);
        request.Finish(isSuccess, response.body);
    });
}

std::string HttpRequest::GetWebUrlOfAsset(std::string_view filePath) {
    return fmt::format("{}/{}", AppFolders::main().packaged().string(), filePath);
}

void HttpRequest::Finish(bool isSuccess, const Bytes& data) const {
    if (callback && owner_.isAlive()) callback(*this, isSuccess, data);
}

}  // namespace pintu
