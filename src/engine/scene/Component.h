#pragma once

#include "engine/core/Handle.h"

namespace pintu {

class Object;
class UiRect;
template <class T>
class Fields;

/// One behaviour or look of an object. A constructor only sets defaults; work begins in OnCreate.
class Component : public Tracked {
public:
    Object& object() const { return *object_; }
    /// The object's UI rectangle, which it must have.
    UiRect& rect() const;

    /// Enabled, and on an object that is active together with all its ancestors.
    bool isActiveAndEnabled() const;

    /// Removes this component at once; safe from inside its own code.
    void Destroy();

    /// A component that is not enabled is not started, stepped, drawn or touched.
    bool enabled = true;

protected:
    /// Runs when the component is added. In a template it runs once every field is filled, children before parents,
    /// on inactive objects too.
    virtual void OnCreate() {}
    /// Runs once, before the first frame that shows the object, parents before children.
    virtual void OnStart() {}
    /// Runs in every frame while the object is active. The loop sleeps when nothing happens: see RequestFrame.
    virtual void OnFrame() { wantsFrames_ = false; }
    /// Runs just before the component is gone, while its object and the object's children still exist.
    virtual void OnDestroy() {}
    /// The app went to the background, or came back.
    virtual void OnApplicationPause(bool /*isPaused*/) {}

private:
    friend class Object;
    friend class Scene;

    Object* object_ = nullptr;
    bool isCreated_ = false;
    bool isDying_ = false;
    bool wantsFrames_ = true;  // Cleared by the OnFrame above, so only classes that override it are stepped.
};

}  // namespace pintu
