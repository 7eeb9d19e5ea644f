#pragma once

#include <memory>

namespace pintu {

/// Keeps the `main` instances of one run and ends them with it, newest first. Main thread only.
class RunLocals {
public:
    static void Adopt(void (*destroy)());
    static void TearDown();
};

/// The run's one instance of T, made on first use. When T has `OnFirstUse()`, that runs once the instance can be
/// reached, so what it calls may ask for the instance again.
template <class T>
T& RunLocal() {
    static std::unique_ptr<T> instance;
    if (!instance) {
        instance = std::make_unique<T>();
        RunLocals::Adopt([] { instance.reset(); });
        if constexpr (requires { instance->OnFirstUse(); }) instance->OnFirstUse();
    }
    return *instance;
}

}  // namespace pintu
