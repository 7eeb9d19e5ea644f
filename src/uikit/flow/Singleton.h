#pragma once

#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"

namespace pintu {

/// The base of a component of which the run has one: the one already in the scene, else one on an object of its own,
/// made when it is first asked for. Once that object is gone the run is ending, and none is made again, so that what
/// is torn down after it cannot bring it back.
template <class T>
class Singleton : public Component {
public:
    /// None once the instance's object has been destroyed.
    static T* Instance() {
        State& state = RunLocal<State>();
        const std::string name = ClassName(typeid(T));
        if (state.applicationIsQuitting) {
            LOG_WARNING(kQuitting, name);
            return nullptr;
        }
        const std::lock_guard guard(state.lock);
        if (!state.instance) Adopt(state, name);
        return state.instance;
    }

protected:
    void OnDestroy() override {
        State& state = RunLocal<State>();
        if (state.instance.get() == this) state.applicationIsQuitting = true;
    }

private:
    // The texts stay whole, to be found in the log as they stand.
    // clang-format off
    static constexpr const char* kQuitting = "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.";
    static constexpr const char* kMany = "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning the scene might fix it.";
    // clang-format on

    struct State {
        Handle<T> instance;
        std::mutex lock;
        bool applicationIsQuitting = false;
    };

    static void Adopt(State& state, const std::string& name) {
        const std::vector<T*> present = Scene::main().root().GetComponentsInChildren<T>();
        if (present.size() > 1) {
            LOG_ERROR(kMany);
        }
        if (!present.empty()) {
            state.instance = present.front();
            LOG_DEBUG("[Singleton] Using instance already created: {}", present.front()->object().name);
            return;
        }
        state.instance = &Object::Create("(singleton) " + name).template AddComponent<T>();
        LOG_DEBUG("[Singleton] An instance of {} is needed in the scene, so '(singleton) {}' was made.", name, name);
    }
};

}  // namespace pintu
