#pragma once

#include <functional>
#include <utility>

#include "engine/core/Handle.h"

namespace pintu {

/// A callback slot that is safe to call at any time: it does nothing when it is unset or its owner is gone, and the
/// function may replace the slot or destroy its holder while it runs.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(Owner owner, std::function<void(Args...)> function)
        : owner_(std::move(owner)), function_(std::move(function)) {}
    template <std::derived_from<Tracked> T, class Base, class... Params>
    Callback(T& owner, void (Base::*method)(Params...))
        : Callback(owner, [&owner, method](Args... args) { (owner.*method)(std::forward<Args>(args)...); }) {}

    explicit operator bool() const { return function_ && owner_.isAlive(); }
    bool IsOwnedBy(const Owner& owner) const { return owner_ == owner; }
    const Owner& owner() const { return owner_; }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto function = function_;
        function(std::forward<Args>(args)...);
    }

private:
    Owner owner_;
    std::function<void(Args...)> function_;
};

}  // namespace pintu
