/*
 * Answers a GET from the cache file named after the address's MD5 when that file holds bytes, and
 * otherwise sends a call whose successful body goes into that file before it is handed on. Both
 * paths end in `Finish`, so the callback sees the same shape of answer from either.
 */
#include "app/media/HttpRequest.h"

#include "app/AppFolders.h"
#include "app/Common.h"
#include "app/MD5.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/CacheFile.h"
#include "engine/time/Worker.h"

namespace pintu {
namespace {

constexpr int kNotModified = 304;
/// From this length on, an answer is written to the cache beside the frame loop.
constexpr size_t kWrittenBeside = size_t{1} << 20;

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
        // A file that cannot be read and an empty one both give empty bytes, so both count as not
        // cached and the request goes on to the network.
        Bytes cached = files::Read(CacheFileOf(strUrl)).value_or("");
        isReadFromCatch = !cached.empty();
        if (isReadFromCatch) return Finish(true, cached);
    }

    LOG_DEBUG("HttpRequest Get:url={}", UrlForLog(strUrl));
    HttpCall call;
    call.url = strUrl;
    call.timeLimit = timeLimit;
    call.carriesSecret = carriesSecret;
    HttpClient::main().Send(owner_, std::move(call), [request = *this](HttpResponse response) {
        LOG_DEBUG("HttpRequest OnRequestFinished 1");
        if (!response.error.empty()) {
            LOG_DEBUG("HttpRequest {} failed: {}", UrlForLog(request.strUrl), response.error);
            Bytes none;
            return request.Finish(false, none);
        }
        const bool isSuccess = response.ok() || response.status == kNotModified;
        // An error status passes its body on but is not stored, so a later `Get` asks the server
        // again.
        if (!isSuccess || !request.isEnableCache) return request.Finish(isSuccess, response.body);
        if (response.body.size() < kWrittenBeside) {
            files::WriteCacheFile(CacheFileOf(request.strUrl), response.body);
            return request.Finish(true, response.body);
        }
        // Writing a long answer would hold up a frame, so it is written beside the frame loop and handed on after.
        Worker::main().Run<std::optional<Bytes>>(
            request.owner_,
            [file = CacheFileOf(request.strUrl), body = std::move(response.body)]() mutable {
                files::WriteCacheFile(file, body);
                return std::optional(std::move(body));
            },
            [request](std::optional<Bytes> body) {
                // `Finish` takes a reference, so a job that gave no value needs real, empty bytes
                // to report its failure with.
                Bytes none;
                request.Finish(body.has_value(), body ? *body : none);
            });
    });
}

std::string HttpRequest::GetWebUrlOfAsset(std::string_view filePath) {
    return fmt::format("{}/{}", AppFolders::main().packaged().string(), filePath);
}

// The callback may be bound to the owner's plain pointer, as the member function constructor does,
// so calling it after the owner is gone would reach a dead object.
void HttpRequest::Finish(bool isSuccess, Bytes& data) const {
    if (callback && owner_.isAlive()) callback(*this, isSuccess, data);
}

}  // namespace pintu
