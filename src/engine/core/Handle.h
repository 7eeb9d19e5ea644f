#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace pintu {

/// The base of anything that can be watched by a Handle or can own deferred work.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

    /// False from the moment of destruction, even while the memory is kept until the end of the frame.
    bool isAlive() const { return *alive_; }

protected:
    void Expire() { *alive_ = false; }

private:
    friend class Owner;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// Names the thing that a piece of deferred work belongs to; the work is dropped once that thing is gone.
class Owner {
public:
    Owner() = default;
    Owner(const Tracked& tracked) : alive_(tracked.alive_) {}

    bool isAlive() const { return alive_ && *alive_; }
    bool operator==(const Owner&) const = default;

private:
    std::shared_ptr<const bool> alive_;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);

/// A reference that reads as none once its target is gone. Following an empty one throws; it never dangles.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), life_(target ? Owner(*target) : Owner()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.get()) {}

    T* get() const { return life_.isAlive() ? target_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const {
        if (!life_.isAlive()) ThrowEmptyHandle(typeid(T*));
        return target_;
    }
    T& operator*() const { return *operator->(); }

private:
    T* target_ = nullptr;
    Owner life_;
};

}  // namespace pintu
