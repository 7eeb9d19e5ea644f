/*
 * Takes components from enrolment through start and frames, and holds what was destroyed until it
 * may be freed. Enrol puts a component in unstarted_, StartNewComponents moves it to stepped_ as
 * it starts, and RunFrame works through stepped_. Because Bury only stores what is destroyed, the
 * plain pointers in these loops can still be asked whether their component is alive.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "engine/core/Faults.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/ComponentType.h"
#include "engine/time/Scheduler.h"

namespace pintu {

Scene& Scene::main() {
    return RunLocal<Scene>();
}

Scene::Scene() {
    root_.isSceneRoot_ = true;
}

Object* Scene::Find(std::string_view name) {
    Object* found = nullptr;
    // The walk goes on after a hit, so the test on `found` is what keeps the first one.
    root_.Walk([&](Object& object) {
        if (!found && &object != &root_ && object.name == name && object.activeInHierarchy()) found = &object;
    });
    return found;
}

bool Scene::SendMessage(std::string_view objectName, std::string_view method, const std::string& argument) {
    bool isDelivered = false;
    for (Component* component : root_.GetComponentsInChildren<Component>()) {
        if (component->object().name != objectName || !component->isActiveAndEnabled()) continue;
        const ComponentType* type = ComponentType::Of(*component);
        const auto* message = type ? type->FindMessage(method) : nullptr;
        if (!message) continue;
        // Set before the call, so it tells that a handler was found, not how it fared. The loop
        // then goes on to further components that match.
        isDelivered = true;
        Faults::Guard([&] { (*message)(*component, argument); });
    }
    return isDelivered;
}

void Scene::Enrol(Component& component) {
    unstarted_.emplace_back(&component);
    RequestFrame();
}

void Scene::StartNewComponents() {
    // OnStart may enrol or reveal other components, so rounds repeat until one finds nothing
    // ready. Within a round they start in hierarchy order, not in order of enrolment.
    for (;;) {
        std::unordered_set<const Component*> ready;
        std::erase_if(unstarted_, [&ready](const Handle<Component>& component) {
            return !component || (component->isActiveAndEnabled() && ready.insert(component).second);
        });
        if (ready.empty()) return;
        for (Component* component : root_.GetComponentsInChildren<Component>()) {
            if (!ready.contains(component) || !component->isAlive()) continue;
            if (!component->isActiveAndEnabled()) {  // An earlier one hid it.
                // It has already left the list, so without this it would never start once shown
                // again.
                unstarted_.emplace_back(component);
                continue;
            }
            stepped_.emplace_back(component);
            Faults::Guard([component] { component->OnStart(); });
        }
    }
}

void Scene::RunFrame() {
    // The count is fixed and access is by index, so components added to the list during the pass
    // wait for the next frame and its growth does no harm.
    for (size_t i = 0, count = stepped_.size(); i < count; ++i) {
        Component* component = stepped_[i];
        if (component && component->isActiveAndEnabled()) Faults::Guard([component] { component->OnFrame(); });
    }
    std::erase_if(stepped_, [](const Handle<Component>& component) { return !component || !component->wantsFrames_; });
}

void Scene::NotifyPause(bool isPaused) {
    for (Component* component : root_.GetComponentsInChildren<Component>()) {
        if (component->isActiveAndEnabled()) Faults::Guard([=] { component->OnApplicationPause(isPaused); });
    }
}

void Scene::Bury(std::unique_ptr<Tracked> destroyed) {
    destroyed_.push_back(std::move(destroyed));
}

// Destructors may bury more. Each batch is moved out first, so these land in a fresh list and the
// loop takes them next.
void Scene::FreeDestroyed() {
    while (!destroyed_.empty()) std::exchange(destroyed_, {});
}

}  // namespace pintu
