#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Strings.h"

namespace pintu {

/// One HTTP GET, answered from the run's disk cache when the address was fetched before. It is a plain value that need
/// not outlive `Get`: the transfer keeps a copy, and ends when the callback's owner is gone.
///
///     HttpRequest request(*this, &Cell::OnPicture);
///     request.Get(url);
class HttpRequest {
public:
    /// The request, whether it succeeded, and the body: also that of an error status, and empty when no answer came.
    /// The body is the callback's to take, so that a long one is never copied.
    using OnHttpRequestFinishedDelegate = std::function<void(const HttpRequest&, bool isSuccess, Bytes& data)>;

    HttpRequest(Owner owner, OnHttpRequestFinishedDelegate onFinished)
        : callback(std::move(onFinished)), owner_(std::move(owner)) {}
    template <std::derived_from<Tracked> T, class Base, class... Params>
    HttpRequest(T& owner, void (Base::*method)(Params...)) : HttpRequest(owner, std::bind_front(method, &owner)) {}

    /// A cached answer reaches the callback before this returns; any other, a blank address too, in a later frame.
    void Get(std::string url);

    /// The address of a packaged file, for builds that read those over HTTP.
    static std::string GetWebUrlOfAsset(std::string_view filePath);

    bool isReadFromCatch = false;
    /// The caller's own tag.
    int index = 0;
    std::string strUrl;
    bool isEnableCache = true;
    /// In real seconds.
    double timeLimit = 30;
    /// The address holds a credential: no redirect takes it to another host.
    bool carriesSecret = false;
    OnHttpRequestFinishedDelegate callback;

private:
    void Finish(bool isSuccess, Bytes& data) const;

    Owner owner_;
};

}  // namespace pintu
