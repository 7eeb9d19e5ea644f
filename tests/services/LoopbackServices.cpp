/*
 * Runs an HTTP server on the loopback address that plays the game's web services and fails in
 * chosen ways. A request reaches State::Serve, where Admit logs it and picks its handler and
 * misbehaviour, the handler makes the reply, and SendBody sets up the stream that sends it. Server
 * threads and the test share the routes, the misbehaviours and the log, so one mutex guards them.
 * The long waits watch isStopping instead, which lets the destructor end them before it joins the
 * listener.
 */
#include "services/LoopbackServices.h"

#include <httplib.h>

#include "services/Routes.h"

namespace pintu {
namespace {

using namespace std::chrono_literals;

constexpr const char* kHost = "127.0.0.1";
// 262144 bytes, the most that one write hands to the connection.
constexpr size_t kPieceBytes = 256 << 10;

// Header names are put in lower case because ServiceRequest::Header looks them up so. A parameter
// or header sent twice keeps just one value, as both end up in plain maps.
ServiceRequest Convert(const httplib::Request& sent) {
    ServiceRequest request{sent.method, sent.path, sent.target, {sent.params.begin(), sent.params.end()},
                           {},          sent.body};
    for (const auto& [name, value] : sent.headers) request.headers[ToLower(name)] = value;
    return request;
}

bool Matches(std::string_view route, std::string_view path) {
    return route.ends_with('*') ? path.starts_with(route.substr(0, route.size() - 1)) : path == route;
}

}  // namespace

struct LoopbackServices::State {
    void Serve(const httplib::Request& sent, httplib::Response& response) {
        // Ranges are served here and not by the library, so that they can go wrong.
        const auto ranges = std::exchange(const_cast<httplib::Request&>(sent).ranges, {});
        const ServiceRequest request = Convert(sent);
        // The handler comes back as a copy, so it runs without the lock and may itself add routes
        // or read the log.
        const auto [handler, how] = Admit(request);
        if (how == Misbehaviour::Silent) {
            while (!isStopping) std::this_thread::sleep_for(5ms);
            return;
        }

        // A path without a route gives 404 even under ErrorStatus; with a route, ErrorStatus gives
        // 503 and the handler is not run.
        ServiceReply reply =
            handler && how != Misbehaviour::ErrorStatus ? handler(request) : ServiceReply::Error(handler ? 503 : 404);
        // Goes out with status 200, so the client can tell only from the content, which is neither
        // valid UTF-8 nor complete JSON.
        if (how == Misbehaviour::Garbage) reply = ServiceReply("<html>\xff{\"version\": [", "text/html");
        // The change runs with the lock held, so it must not call back into LoopbackServices,
        // whose methods take the same lock.
        if (const std::lock_guard guard(lock); tamper) reply.body = std::make_shared<const Bytes>(tamper(*reply.body));

        size_t start = 0;
        // Measured after the change above, so that ranges and totals fit the body that is really
        // sent.
        const size_t size = reply.body->size();
        // Only the start of the first range counts, and the answer runs to the end of the body.
        // For 1000 bytes, a start at 400 gives 206 with "bytes 400-999/1000", and WrongRange gives
        // "bytes 401-999/1000". A range counted from the end has a negative start here and gets
        // the whole body.
        if (reply.status == 200 && !ranges.empty() && ranges[0].first >= 0 && how != Misbehaviour::IgnoreRange &&
            reply.honoursRanges) {
            start = static_cast<size_t>(ranges[0].first) + (how == Misbehaviour::WrongRange ? 1 : 0);
            if (start < size) {
                reply.status = 206;
                response.set_header("Content-Range", fmt::format("bytes {}-{}/{}", start, size - 1, size));
            } else {
                reply = ServiceReply::Error(416);
                // SendBody subtracts start from the length of the short error page, and a start
                // left past its end would wrap around.
                start = 0;
            }
        }
        response.status = reply.status;
        if (!reply.location.empty()) response.set_header("Location", reply.location);
        if (size > 0) SendBody(reply, start, how, response);
    }

    std::pair<Handler, Misbehaviour> Admit(const ServiceRequest& request) {
        const std::lock_guard guard(lock);
        requests.push_back(request);
        // A path that was never named gets None, the zero value of the enum. The random draw below
        // can replace it with one of the values 1 to 6, ErrorStatus to WrongRange.
        Misbehaviour how = misbehaviours[request.path];
        // Stall is left out: it would hold a monkey run up for the length of a time limit.
        if (chance && (*chance)() % 3 == 0) how = static_cast<Misbehaviour>(1 + (*chance)() % 6);
        const bool isSpared =
            how != Misbehaviour::NoLength && how != Misbehaviour::Silent && how != Misbehaviour::Endless;
        if (request.method == "HEAD" && isSpared) how = Misbehaviour::None;
        const auto route = std::find_if(routes.rbegin(), routes.rend(),
                                        [&](const auto& known) { return Matches(known.first, request.path); });
        // An unknown path yields an empty handler, which Serve tests for.
        return {route == routes.rend() ? nullptr : route->second, how};
    }

    void SendBody(const ServiceReply& reply, size_t start, Misbehaviour how, httplib::Response& response) {
        const size_t length = reply.body->size() - start;
        // With 1000 bytes and a start at 400, length is 600 and a cut body ends after 300, though
        // 600 were announced.
        const size_t end = how == Misbehaviour::CutConnection || how == Misbehaviour::Stall ? length / 2 : length;
        // A paced body goes in pieces of a sixteenth of a second, so that the receiver's progress moves smoothly.
        const size_t pace = how == Misbehaviour::Trickle ? 1 : reply.bytesPerSecond;
        // At 1048576 bytes a second a piece is 65536 bytes. Trickle's 1 / 16 is 0 in whole
        // numbers, so the lower bound of 1 keeps the stream moving.
        const size_t piece = pace ? std::clamp<size_t>(pace / 16, 1, kPieceBytes) : kPieceBytes;
        // The library calls this after Serve has returned, so it holds its own share of the body
        // and copies of the rest.
        const auto send = [=, this, body = reply.body](size_t offset, httplib::DataSink& sink) {
            // The first piece goes at once, and each later one waits piece / pace seconds: 65536 /
            // 1048576 is a sixteenth, and Trickle's single byte takes a whole second.
            if (offset < end && pace && offset > 0) {
                // In short sleeps, so that neither a closed connection nor the shutdown waits for a slow pace.
                const auto due = std::chrono::steady_clock::now() +
                                 std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                     std::chrono::duration<double>(static_cast<double>(piece) / pace));
                while (std::chrono::steady_clock::now() < due && !isStopping && sink.is_writable()) {
                    std::this_thread::sleep_for(1ms);
                }
            }
            // The offset counts from the start of the range and not of the body, so start is
            // added; the last piece shrinks to what is left.
            if (offset < end) return sink.write(body->data() + start + offset, std::min(piece, end - offset));
            // Endless goes on with the body's first bytes, for as long as anyone takes them.
            if (how == Misbehaviour::Endless) return !isStopping && sink.write(body->data(), std::min(piece, length));
            if (how == Misbehaviour::NoLength) sink.done();
            while (how == Misbehaviour::Stall && !isStopping && sink.is_writable()) std::this_thread::sleep_for(5ms);
            // False makes the library drop the connection, which is how CutConnection and a
            // finished Stall end short of the announced length. A plain body does not get here, as
            // the library stops asking once it has the full length.
            return how == Misbehaviour::NoLength;
        };
        // Chunked transfer names no length, which is what these two need.
        if (how == Misbehaviour::NoLength || how == Misbehaviour::Endless) {
            return response.set_chunked_content_provider(reply.type, send);
        }
        response.set_content_provider(
            length, reply.type, [send](size_t offset, size_t, httplib::DataSink& sink) { return send(offset, sink); });
    }

    httplib::Server server;
    std::thread listener;
    std::string url;
    // Atomic because the sending threads read it without the lock.
    std::atomic<bool> isStopping = false;

    std::mutex lock;
    std::vector<std::pair<std::string, Handler>> routes;
    std::map<std::string, Misbehaviour> misbehaviours;
    // Empty until MisbehaveAtRandom. One seed repeats the same draws, but which request gets which
    // draw depends on the order of arrival.
    std::optional<std::mt19937> chance;
    std::function<Bytes(Bytes)> tamper;
    std::vector<ServiceRequest> requests;
};

ServiceReply ServiceReply::Redirect(std::string location, int status) {
    ServiceReply reply = Error(status);
    reply.location = std::move(location);
    return reply;
}

LoopbackServices::LoopbackServices() : state_(std::make_unique<State>()) {
    httplib::Server& server = state_->server;
    // Bound to the State itself, which outlives the calls because the destructor joins the
    // listener before the State is freed.
    const auto serve = std::bind_front(&State::Serve, state_.get());
    server.Get(".*", serve);
    server.Post(".*", serve);
    // An idle connection that is kept open would delay the shutdown.
    server.set_keep_alive_max_count(1);
    server.set_tcp_nodelay(true);
    server.set_write_timeout(60s);

    // Binding comes before listening, so that the port is known for the url. A failure throws
    // while there is still no thread to join.
    const int port = server.bind_to_any_port(kHost);
    if (port < 0) throw std::runtime_error("no free loopback port for the services");
    state_->url = fmt::format("http://{}:{}", kHost, port);
    // Needs the url, which some routes write into their replies, and comes before the listener so
    // that the first request finds every route.
    AddAllRoutes(*this);
    state_->listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServices::~LoopbackServices() {
    // Set first, or the join would wait for handlers that are still holding a silent or stalled
    // request.
    state_->isStopping = true;
    state_->server.stop();
    state_->listener.join();
}

const std::string& LoopbackServices::url() const {
    return state_->url;
}

void LoopbackServices::Route(std::string path, Handler handler) {
    const std::lock_guard guard(state_->lock);
    state_->routes.emplace_back(std::move(path), std::move(handler));
}

void LoopbackServices::Answer(std::string path, ServiceReply reply) {
    // The handler keeps the reply, and the copies it returns share one read-only body, so a large
    // archive is not duplicated for each request.
    Route(std::move(path), [reply](const ServiceRequest&) { return reply; });
}

void LoopbackServices::Misbehave(const std::string& path, Misbehaviour how) {
    const std::lock_guard guard(state_->lock);
    state_->misbehaviours[path] = how;
}

void LoopbackServices::MisbehaveAtRandom(unsigned seed) {
    const std::lock_guard guard(state_->lock);
    state_->chance.emplace(seed);
}

void LoopbackServices::Tamper(std::function<Bytes(Bytes)> change) {
    const std::lock_guard guard(state_->lock);
    state_->tamper = std::move(change);
}

std::vector<ServiceRequest> LoopbackServices::requests(std::string_view pathStart) const {
    const std::lock_guard guard(state_->lock);
    // A copy made under the lock, so requests that arrive later do not disturb the caller.
    std::vector<ServiceRequest> matching = state_->requests;
    std::erase_if(matching, [&](const ServiceRequest& request) { return !request.path.starts_with(pathStart); });
    return matching;
}

}  // namespace pintu
