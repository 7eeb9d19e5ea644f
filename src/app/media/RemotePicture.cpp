/*
 * Each load puts a new tracked owner in place of the old one, and both the HTTP answer and the
 * callback passed on to the decoder are tied to that owner, so replacing or resetting it silences
 * whatever is still under way.
 */
#include "app/media/RemotePicture.h"

#include "app/media/HttpRequest.h"
#include "app/media/PictureDecoder.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"

namespace pintu {

void RemotePicture::Load(const std::string& url, Callback<TexturePtr> onLoaded, int largestSide) {
    request_ = std::make_unique<Tracked>();
    url_ = url;
    const Callback<TexturePtr> answer(*request_, std::move(onLoaded));
    HttpRequest http(*request_, [=](const HttpRequest& request, bool isSuccess, const Bytes& data) {
        LOG_DEBUG("MoreAppParser OnHttpRequestFinished:isSuccess={}", isSuccess);
        if (!isSuccess) return answer(nullptr);
        PictureDecoder::main().Decode({data, UrlForLog(request.strUrl), largestSide, answer});
    });
    http.Get(url);
    isReadFromCatch_ = http.isReadFromCatch;
}

void RemotePicture::Cancel() {
    request_.reset();
    url_.clear();
}

}  // namespace pintu
