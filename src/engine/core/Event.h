#pragma once

#include <vector>

#include "engine/core/Callback.h"

namespace pintu {

/// A list of listeners, each of which leaves the list when its owner is gone. Templates bind handlers to these.
template <class... Args>
class Event {
public:
    void Add(Callback<Args...> listener) {
        std::erase_if(listeners_, [](const auto& known) { return !known; });
        listeners_.push_back(std::move(listener));
    }
    void Clear() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }

    void operator()(Args... args) const {
        const auto listeners = listeners_;  // A listener may add others, or destroy the event's holder.
        for (const auto& listener : listeners) listener(args...);
    }

private:
    std::vector<Callback<Args...>> listeners_;
};

}  // namespace pintu
