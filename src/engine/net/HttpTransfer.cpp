/*
 * Carries one HTTP request over libcurl, from building its handle to handing over the response.
 * Start puts a new easy handle into the given multi handle; as data comes in, the library calls
 * OnBody, and Accept reads the head before it takes the first piece. Finish then either gives the
 * response to onDone_ or, through Follow, rewrites call_ for the next address and returns true,
 * after which Start must run again. The redirect count lasts across these rounds, while the
 * response and the byte count begin anew.
 */
#include "engine/net/HttpTransfer.h"

#include "engine/core/Faults.h"
#include "engine/core/Log.h"

namespace pintu {
namespace {

constexpr const char* kProtocols = "http,https";
/// A proxy would look for these on its own machine.
constexpr const char* kLoopback = "localhost,127.0.0.1,::1";
constexpr long kMostRedirects = 8;
constexpr long kBufferBytes = 512 << 10;

// Other 3xx answers, such as a 304, reach the caller as they are.
bool IsRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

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

// libcurl wants an easy handle out of its multi handle before it is freed. The members then go in
// reverse order, easy_ before the headers_ it points to.
HttpTransfer::~HttpTransfer() {
    if (multi_) LIBCURL(curl_multi_remove_handle)(multi_, easy_.get());
}

void HttpTransfer::Start(CURLM* multi, const SpeedFloor& floor) {
    // On a second round the old handle may still be in the multi handle, and the reset below frees
    // it.
    if (multi_) LIBCURL(curl_multi_remove_handle)(multi_, easy_.get());
    headers_.reset();
    easy_.reset(LIBCURL(curl_easy_init)());
    if (!easy_) throw std::bad_alloc();
    // curl_easy_setopt is variadic and converts nothing, so each value must already have the type
    // its option expects, hence 0L and curl_off_t.
    const auto set = [this](CURLoption option, auto value) { LIBCURL(curl_easy_setopt)(easy_.get(), option, value); };

    set(CURLOPT_URL, call_.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    // Each redirect is judged here before it is followed; see Follow.
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_BUFFERSIZE, kBufferBytes);
    set(CURLOPT_WRITEFUNCTION, &OnBody);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_NOPROXY, kLoopback);

    // To libcurl a zero means no limit or its default: 0.0004 s rounds to 0 ms, and becomes 1.
    const long limitMs = std::max(1L, std::lround(call_.timeLimit * 1000));
    const long floorSeconds = std::max(1L, floor.seconds);
    set(CURLOPT_CONNECTTIMEOUT_MS, std::min(limitMs, floorSeconds * 1000));
    // Also while no answer has come at all: a server that accepts and stays silent is as slow as can be.
    set(CURLOPT_LOW_SPEED_LIMIT, std::max(1L, floor.bytesPerSecond));
    set(CURLOPT_LOW_SPEED_TIME, floorSeconds);
    // A streamed answer has no total limit; only the connect limit and the speed floor end it.
    if (!call_.onData) set(CURLOPT_TIMEOUT_MS, limitMs);

    if (call_.method == HttpCall::Method::Head) set(CURLOPT_NOBODY, 1L);
    // libcurl does not copy the body, so call_.body must stay unchanged until the transfer ends.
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

bool HttpTransfer::Finish(CURLcode result) {
    // An answer without a body never passes through Accept, so its head is read here.
    ReadHead();
    // Accept cuts off the body of a redirect, which libcurl reports as a write error;
    // isRedirecting_ tells that from a real failure.
    if (const auto next = NextAddress(); next && (result == CURLE_OK || isRedirecting_)) {
        if (Follow(*next)) return true;
    } else if (result != CURLE_OK && response_.error.empty()) {
        // The library's fixed wording: its detailed message may quote the address.
        response_.error = LIBCURL(curl_easy_strerror)(result);
    }
    if (isWanted() && onDone_) Faults::Guard([this] { onDone_(std::move(response_)); });
    return false;
}

// Judges by response_.status, so ReadHead must have run for this answer first.
std::optional<std::string> HttpTransfer::NextAddress() const {
    char* location = nullptr;
    LIBCURL(curl_easy_getinfo)(easy_.get(), CURLINFO_REDIRECT_URL, &location);
    if (!IsRedirect(response_.status) || !location) return std::nullopt;
    return location;
}

bool HttpTransfer::Follow(const std::string& next) {
    response_.body.clear();
    // The eighth redirect is still followed, the ninth is refused.
    response_.error =
        ++redirects_ > kMostRedirects ? "Too many redirects" : RedirectObjection(call_.url, next, call_.carriesSecret);
    if (!response_.error.empty()) return false;

    LOG_DEBUG("HttpClient redirected to {}", UrlForLog(next));
    // As browsers do: a 303 always asks with GET, and so do a 301 and a 302 after a POST.
    const bool isPost = call_.method == HttpCall::Method::Post;
    const int status = response_.status;
    // A 307 or 308 keeps method and body: a POST answered with 302 goes on as a GET without a
    // body, with 307 it is sent again whole.
    if ((status == 303 && call_.method != HttpCall::Method::Head) || (isPost && (status == 301 || status == 302))) {
        call_.method = HttpCall::Method::Get;
        call_.body.clear();
    }
    call_.url = next;
    response_ = {};
    receivedBytes_ = 0;
    isRedirecting_ = false;
    return true;
}

size_t HttpTransfer::OnBody(char* data, size_t, size_t size, void* transfer) {
    // Stays false when Accept does not run to its end, which then stops the transfer.
    bool isAccepted = false;
    Faults::Guard([&] { isAccepted = static_cast<HttpTransfer*>(transfer)->Accept({data, size}); });
    return isAccepted ? size : CURL_WRITEFUNC_ERROR;
}

bool HttpTransfer::Accept(std::string_view piece) {
    if (!isWanted()) return false;
    if (receivedBytes_ == 0 && !isRedirecting_) {
        ReadHead();
        isRedirecting_ = NextAddress().has_value();
    }
    // The body of a redirect is nobody's: the transfer stops here, and Finish goes on at the next address.
    if (isRedirecting_) return false;
    receivedBytes_ += piece.size();
    // With a limit of 1000, a body of 1000 bytes passes; the piece that brings it to 1001 is
    // neither kept nor handed on.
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
    // libcurl gives -1 when the server named no length.
    if (length >= 0) response_.contentLength = length;

    curl_header* range = nullptr;
    if (LIBCURL(curl_easy_header)(easy_.get(), "Content-Range", 0, CURLH_HEADER, -1, &range) == CURLHE_OK) {
        response_.rangeStart = RangeStart(range->value);
    }
}

}  // namespace pintu
