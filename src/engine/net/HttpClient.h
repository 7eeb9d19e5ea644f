#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Strings.h"

namespace pintu {

/// What came back for a request.
struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    std::optional<int64_t> contentLength;
    /// Where in the whole file the body of a partial answer begins.
    std::optional<int64_t> rangeStart;
    Bytes body;
    /// Why the transfer failed, without any secret of the address; empty when it was complete.
    std::string error;

    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

/// The slowest that a transfer may go: one that stays under `bytesPerSecond` for `seconds` on end, or that has no
/// answer at all for that long, fails as a broken connection does. A network that only trickles holds nobody up for
/// long.
struct SpeedFloor {
    long bytesPerSecond = 1024;
    /// Whole seconds, at least 1.
    long seconds = 20;
};

/// One request.
struct HttpCall {
    enum class Method { Get, Head, Post };

    std::string url;
    Method method = Method::Get;
    /// Each as "Name: value".
    std::vector<std::string> headers;
    Bytes body;
    /// For the whole transfer, in real seconds; a streamed one only has to stay above the client's speed floor.
    double timeLimit = 30;
    size_t largestBody = size_t{32} << 20;
    /// The request holds a credential or a token, in its address, its headers or its body: a redirect may not take
    /// it to another host.
    bool carriesSecret = false;
    /// When set, the body is handed over piece by piece and not kept. Answering false ends the transfer as failed.
    std::function<bool(const HttpResponse& head, std::string_view piece)> onData;
};

/// HTTP and HTTPS, nothing else, redirects included as far as `RedirectObjection` lets them go. Pumped by the frame
/// loop; every callback runs on the main thread.
class HttpClient {
public:
    static HttpClient& main();
    HttpClient();
    ~HttpClient();

    /// `onDone` runs once, in a later frame, unless the owner is gone, which also ends the transfer. A blank or unfit
    /// address fails without anything leaving the machine.
    void Send(Owner owner, HttpCall call, std::function<void(HttpResponse)> onDone);
    void Pump();
    /// The requests sent and not yet ended or dropped, each with its connection and buffers.
    size_t transfersUnderWay() const;

    /// Told of each request that got no answer at all: its address is no web address, or no connection was made or
    /// none answered in time. Not of a service that is off, nor of a request whose owner went first.
    std::function<void(const std::string& url, const std::string& why)> onUnreached;
    /// For every request sent from now on. Tests lower the time so as not to wait for it.
    SpeedFloor speedFloor;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Why a redirect from one address to the other may not be followed; empty when it may. Nothing goes from https down
/// to http, and a request that carries a secret stays with its host, though it may move from http up to https there.
/// The reason names the target's host and nothing more of the address.
std::string RedirectObjection(std::string_view from, std::string_view to, bool carriesSecret);
/// Whether the text is an http or https address with no white space or control character in it.
bool IsWebUrl(std::string_view url);
/// A service's address followed by a path that begins with "/". Empty when the address is blank: the service is off.
std::string ServiceUrl(std::string_view address, std::string_view path);
/// The address without its credentials and query, fit for the log.
std::string UrlForLog(std::string_view url);
std::string PercentEncode(std::string_view text);

}  // namespace pintu
