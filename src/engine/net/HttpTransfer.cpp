#include "engine/net/HttpTransfer.h"

#include "engine/core/Faults.h"

namespace pintu {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 8;
constexpr long kBufferBytes = 512 << 10;

/// The 400 of "bytes 400-999/1000".
std::optional<int64_t> RangeStart(std::string_view contentRange) {
    constexpr std::string_view kUnit = "bytes ";
    if (!contentRange.starts_with(kUnit)) return std::nullopt;
    contentRange.remove_prefix(kUnit.size());
    return ParseNumber<int64_t>(contentRange.substr(0, contentRange.find('-')));
}

}  // namespace

HttpTransfer::HttpTransfer(Owner owner, HttpCall call, std::function<void(HttpResponse)> onDone)
    : owner_(std::move(owner)), call_(std::move(call)), onDone_(std::move(onDone)) {}

HttpTransfer::~HttpTransfer() {
    if (multi_) LIBCURL(curl_multi_remove_handle)(multi_, easy_.get());
}

void HttpTransfer::Start(CURLM* multi) {
    easy_.reset(LIBCURL(curl_easy_init)());
    if (!easy_) throw std::bad_alloc();
    const auto set = [this](CURLoption option, auto value) { LIBCURL(curl_easy_setopt)(easy_.get(), option, value); };

    set(CURLOPT_URL, call_.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMostRedirects);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_BUFFERSIZE, kBufferBytes);
    set(CURLOPT_WRITEFUNCTION, &OnBody);
    set(CURLOPT_WRITEDATA, this);
    // A proxy would look for the address on its own machine.
    if (call_.url.starts_with("http://127.0.0.1:")) set(CURLOPT_PROXY, "");

    const long limitMs = std::max(1L, std::lround(call_.timeLimit * 1000));
    set(CURLOPT_CONNECTTIMEOUT_MS, limitMs);
    if (call_.onData) {
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, (limitMs + 999) / 1000);
    } else {
        set(CURLOPT_TIMEOUT_MS, limitMs);
    }

    if (call_.method == HttpCall::Method::Head) set(CURLOPT_NOBODY, 1L);
    if (call_.method == HttpCall::Method::Post) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(call_.body.size()));
        set(CURLOPT_POSTFIELDS, call_.body.data());
    }
    for (const std::string& header : call_.headers) {
        headers_.reset(LIBCURL(curl_slist_append)(headers_.release(), header.c_str()));
    }
    set(CURLOPT_HTTPHEADER, headers_.get());

    multi_ = multi;
    LIBCURL(curl_multi_add_handle)(multi, easy_.get());
}

void HttpTransfer::Finish(CURLcode result) {
    ReadHead();
    // The library's fixed wording: its detailed message may quote the address.
    if (result != CURLE_OK && response_.error.empty()) response_.error = LIBCURL(curl_easy_strerror)(result);
    if (isWanted() && onDone_) Faults::Guard([this] { onDone_(std::move(response_)); });
}

size_t HttpTransfer::OnBody(char* data, size_t, size_t size, void* transfer) {
    bool isAccepted = false;
    Faults::Guard([&] { isAccepted = static_cast<HttpTransfer*>(transfer)->Accept({data, size}); });
    return isAccepted ? size : CURL_WRITEFUNC_ERROR;
}

bool HttpTransfer::Accept(std::string_view piece) {
    if (!isWanted()) return false;
    if (receivedBytes_ == 0) ReadHead();
    receivedBytes_ += piece.size();
    if (receivedBytes_ > call_.largestBody) {
        response_.error = "The answer is too large";
        return false;
    }
    if (call_.onData) return call_.onData(response_, piece);
    response_.body += piece;
    return true;
}

void HttpTransfer::ReadHead() {
    long status = 0;
    LIBCURL(curl_easy_getinfo)(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);

    curl_off_t length = -1;
    LIBCURL(curl_easy_getinfo)(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length >= 0) response_.contentLength = length;

    curl_header* range = nullptr;
    if (LIBCURL(curl_easy_header)(easy_.get(), "Content-Range", 0, CURLH_HEADER, -1, &range) == CURLHE_OK) {
        response_.rangeStart = RangeStart(range->value);
    }
}

}  // namespace pintu
