#pragma once

#include <mutex>

#include "services/LoopbackServices.h"

namespace pintu {

/// For answers that take long to make: the handler is asked once for each path and query that it can serve.
inline LoopbackServices::Handler Remembered(LoopbackServices::Handler handler) {
    struct Memory {
        std::mutex lock;
        std::map<std::pair<std::string, decltype(ServiceRequest::query)>, ServiceReply> replies;
    };
    return [handler, memory = std::make_shared<Memory>()](const ServiceRequest& request) {
        const std::pair key(request.path, request.query);
        std::unique_lock guard(memory->lock);
        if (memory->replies.contains(key)) return memory->replies.at(key);
        guard.unlock();
        const ServiceReply reply = handler(request);
        guard.lock();
        if (reply.status == 200) memory->replies.emplace(key, reply);
        return reply;
    };
}

}  // namespace pintu
