#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace pintu {

/// Owns the objects of a run and takes their components through start, frames and destruction.
class Scene {
public:
    static Scene& main();
    Scene();

    /// The nameless holder of the top objects.
    Object& root() { return root_; }
    /// The first active object of that name, in hierarchy order.
    Object* Find(std::string_view name);

    /// Calls a method that a component of the named object declared as a message; nothing else can be reached this way.
    /// False when no active object of that name has it.
    bool SendMessage(std::string_view objectName, std::string_view method, const std::string& argument);

    /// Starts the components that are active and not yet started, and those that they bring to life in turn.
    void StartNewComponents();
    void RunFrame();
    void NotifyPause(bool isPaused);
    /// Frees what was destroyed. Only between frames, when no game code is on the stack.
    void FreeDestroyed();

private:
    friend class Object;
    void Enrol(Component& component);
    void Bury(std::unique_ptr<Tracked> destroyed);

    std::vector<std::unique_ptr<Tracked>> destroyed_;
    Object root_{""};
    std::vector<Handle<Component>> unstarted_;
    std::vector<Handle<Component>> stepped_;
};

}  // namespace pintu
