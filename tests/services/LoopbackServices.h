#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Strings.h"

namespace pintu {

/// A request as a service sees it.
struct ServiceRequest {
    /// The decoded query parameter; empty when absent.
    std::string Query(const std::string& name) const { return query.contains(name) ? query.at(name) : ""; }
    /// The header of that lower-case name; empty when absent.
    std::string Header(const std::string& name) const { return headers.contains(name) ? headers.at(name) : ""; }

    std::string method;
    std::string path;
    /// Path and query as they were sent.
    std::string target;
    std::map<std::string, std::string> query;
    std::map<std::string, std::string> headers;
    Bytes body;
};

/// A service's answer. The server sees to HEAD requests and ranges.
struct ServiceReply {
    ServiceReply(Bytes content = {}, std::string contentType = "application/json", int statusCode = 200)
        : body(std::make_shared<const Bytes>(std::move(content))), type(std::move(contentType)), status(statusCode) {}
    static ServiceReply Error(int status) { return {"<h1>Something went wrong</h1>", "text/html", status}; }
    static ServiceReply Redirect(std::string location, int status = 302);

    std::shared_ptr<const Bytes> body;
    std::string type;
    int status;
    std::string location;
    /// How fast the body goes out, as a slow network would send it; 0 is as fast as the connection goes.
    size_t bytesPerSecond = 0;
    /// False for a server that always sends the whole body.
    bool honoursRanges = true;
};

/// The ways in which a service can let the game down. Stall sends half the body and then holds the connection open;
/// Trickle sends one byte a second; Silent takes the request and never answers; Endless names no length and never
/// stops sending.
enum class Misbehaviour {
    None,
    ErrorStatus,
    Garbage,
    CutConnection,
    NoLength,
    IgnoreRange,
    WrongRange,
    Stall,
    Trickle,
    Silent,
    Endless,
};

/// Every outside web service of the game, on a free loopback port, for as long as this lives. Any thread may use it.
class LoopbackServices {
public:
    /// Runs on a server thread.
    using Handler = std::function<ServiceReply(const ServiceRequest&)>;

    LoopbackServices();
    ~LoopbackServices();

    /// "http://127.0.0.1:PORT", the value for `--set services=`.
    const std::string& url() const;

    /// Serves a path, or with a closing "*" all that begin so. The latest route wins, so a test can replace any.
    void Route(std::string path, Handler handler);
    void Answer(std::string path, ServiceReply reply);

    /// Holds for the path until it is set to None. A HEAD request is spared everything but NoLength, Silent and
    /// Endless, which it gets without a body.
    void Misbehave(const std::string& path, Misbehaviour how);
    /// From now on about one answer in three goes wrong.
    void MisbehaveAtRandom(unsigned seed);
    /// From now on every answer's body passes through this, one at a time.
    void Tamper(std::function<Bytes(Bytes)> change);

    /// The requests so far whose path begins so.
    std::vector<ServiceRequest> requests(std::string_view pathStart = "") const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace pintu
