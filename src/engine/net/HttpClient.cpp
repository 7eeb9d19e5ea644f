#include "engine/net/HttpClient.h"

#include <chrono>
#include <list>

#include "engine/core/RunLocal.h"
#include "engine/net/HttpTransfer.h"
#include "engine/time/Scheduler.h"

namespace pintu {
namespace {

/// How much of a frame a fast download may take.
constexpr std::chrono::milliseconds kPumpBudget{8};

/// Why the request may not be sent; empty when it may.
std::string Objection(const HttpCall& call) {
    if (Trim(call.url).empty()) return "The service is off";
    if (!IsWebUrl(call.url)) return "Not an http or https address";
    const auto breaksLine = [](const std::string& header) { return header.find_first_of("\r\n") != std::string::npos; };
    return std::ranges::any_of(call.headers, breaksLine) ? "A header holds a line break" : "";
}

}  // namespace

/// Made for the first real request: setting up TLS costs time and memory that most runs never need.
struct HttpClient::State {
    State() {
        LIBCURL(curl_global_init)(CURL_GLOBAL_DEFAULT);
        multi = LIBCURL(curl_multi_init)();
        LIBCURL(curl_multi_setopt)(multi, CURLMOPT_MAX_HOST_CONNECTIONS, 6L);
    }
    ~State() {
        waiting.clear();
        running.clear();
        LIBCURL(curl_multi_cleanup)(multi);
        LIBCURL(curl_global_cleanup)();
    }

    size_t ReceivedBytes() const {
        size_t sum = 0;
        for (const HttpTransfer& transfer : running) sum += transfer.receivedBytes();
        return sum;
    }

    /// Reads for as long as data keeps coming and the frame can spare the time.
    void Receive() {
        const auto deadline = std::chrono::steady_clock::now() + kPumpBudget;
        for (int active = 0;;) {
            const size_t before = ReceivedBytes();
            LIBCURL(curl_multi_perform)(multi, &active);
            if (active == 0 || ReceivedBytes() == before || std::chrono::steady_clock::now() >= deadline) return;
            LIBCURL(curl_multi_poll)(multi, nullptr, 0, 1, nullptr);
        }
    }

    void FinishEnded() {
        int left = 0;
        while (const CURLMsg* message = LIBCURL(curl_multi_info_read)(multi, &left)) {
            const auto ended = std::ranges::find(running, message->easy_handle, &HttpTransfer::handle);
            if (ended->Finish(message->data.result)) {
                waiting.splice(waiting.end(), running, ended);
            } else {
                running.erase(ended);
            }
        }
    }

    CURLM* multi = nullptr;
    /// Callbacks may send requests, and the library takes none while it is calling back.
    std::list<HttpTransfer> waiting;
    std::list<HttpTransfer> running;
};

HttpClient& HttpClient::main() {
    return RunLocal<HttpClient>();
}

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::Send(Owner owner, HttpCall call, std::function<void(HttpResponse)> onDone) {
    HttpResponse refusal;
    refusal.error = Objection(call);
    const bool isNoWebAddress = !Trim(call.url).empty() && !IsWebUrl(call.url);
    if (onUnreached && isNoWebAddress) onUnreached(call.url, refusal.error);
    if (!refusal.error.empty()) {
        if (onDone) Dispatcher::main().Post(std::move(owner), std::bind_front(std::move(onDone), refusal));
        return;
    }
    if (onUnreached) {
        onDone = [report = onUnreached, url = call.url, onDone = std::move(onDone)](HttpResponse response) {
            if (response.status == 0 && !response.error.empty()) report(url, response.error);
            if (onDone) onDone(std::move(response));
        };
    }
    if (!state_) state_ = std::make_unique<State>();
    state_->waiting.emplace_back(std::move(owner), std::move(call), std::move(onDone));
    RequestFrame();
}

void HttpClient::Pump() {
    if (!state_ || (state_->waiting.empty() && state_->running.empty())) return;
    RequestFrame();
    // A request whose owner is gone is dropped before anything else: one that never started costs no connection, and
    // one under way leaves the library's queue and gives back its connection and its buffers at once, so that the
    // requests of the screen shown now do not wait behind those of screens that were left.
    const auto isUnwanted = [](const HttpTransfer& transfer) { return !transfer.isWanted(); };
    state_->waiting.remove_if(isUnwanted);
    state_->running.remove_if(isUnwanted);
    for (HttpTransfer& transfer : state_->waiting) transfer.Start(state_->multi, speedFloor);
    state_->running.splice(state_->running.end(), state_->waiting);
    state_->Receive();
    state_->FinishEnded();
}

size_t HttpClient::transfersUnderWay() const {
    return state_ ? state_->waiting.size() + state_->running.size() : 0;
}

}  // namespace pintu
