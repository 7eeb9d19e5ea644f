#pragma once

#include "engine/net/HttpClient.h"
#include "engine/time/Routine.h"

namespace pintu {

/// `co_await Fetch(call)` sends the request and gives its response. The transfer ends with the waiting routine.
class Fetch {
public:
    explicit Fetch(HttpCall call) : call_(std::move(call)) {}

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        const Resumer resume(waiting);
        HttpClient::main().Send(resume.owner(), std::move(call_), [resume, result = response_](HttpResponse response) {
            *result = std::move(response);
            resume();
        });
    }
    HttpResponse await_resume() { return std::move(*response_); }

private:
    HttpCall call_;
    std::shared_ptr<HttpResponse> response_ = std::make_shared<HttpResponse>();
};

}  // namespace pintu
