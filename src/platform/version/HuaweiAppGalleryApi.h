#pragma once

#include <string>

#include "engine/time/Task.h"

namespace pintu {

/// Asks AppGallery's publishing API which version of an app the store has. Token and answer are kept for the run.
class HuaweiAppGalleryApi {
public:
    static HuaweiAppGalleryApi& main();
    HuaweiAppGalleryApi();

    /// "0.0.0" on any failure, and while the running version is the store's but not yet released. Without a token no
    /// version request is sent.
    Task<std::string> GetVersion(std::string appId);
    Task<> GetToken();

private:
    Task<> RequestToken();

    std::string clientId_;
    std::string clientSecret_;
    std::string accessToken_;
    bool isTokenRefused_ = false;
    std::string appVersion_;
};

}  // namespace pintu
