#pragma once

#include <curl/curl.h>

#include "engine/core/LateLibrary.h"
#include "engine/net/HttpClient.h"
#include "engine/time/Dispatcher.h"

#define LIBCURL(function) PINTU_LATE("libcurl.so.4", function)

namespace pintu {

/// One request of the HttpClient while it is under way.
class HttpTransfer {
public:
    HttpTransfer(Owner owner, HttpCall call, std::function<void(HttpResponse)> onDone);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    /// Also starts it anew at the address a redirect gave, with a fresh handle.
    void Start(CURLM* multi, const SpeedFloor& floor);
    /// Hands the response to the caller. True instead when a redirect is to be followed: the transfer then waits for
    /// its next Start.
    bool Finish(CURLcode result);

    bool isWanted() const { return owner_.isAlive(); }
    const CURL* handle() const { return easy_.get(); }
    size_t receivedBytes() const { return receivedBytes_; }

private:
    static size_t OnBody(char* data, size_t, size_t size, void* transfer);
    bool Accept(std::string_view piece);
    void ReadHead();
    /// Where a redirect that came back points; none for any other answer.
    std::optional<std::string> NextAddress() const;
    /// False, with the reason in the response, when the redirect may not be followed.
    bool Follow(const std::string& next);

    Owner owner_;
    HttpCall call_;
    std::function<void(HttpResponse)> onDone_;
    HttpResponse response_;
    size_t receivedBytes_ = 0;
    int redirects_ = 0;
    /// The answer is a redirect, whose body is not read.
    bool isRedirecting_ = false;
    Dispatcher::Busy busy_ = Dispatcher::main().MarkBusy();
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, LIBCURL(curl_slist_free_all)};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{nullptr, LIBCURL(curl_easy_cleanup)};
    CURLM* multi_ = nullptr;
};

}  // namespace pintu
