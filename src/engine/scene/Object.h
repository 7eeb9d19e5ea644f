#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/UiRect.h"

namespace pintu {

/// A named node of the scene: a place in its parent, perhaps a UI rectangle, its components and the children it owns.
/// Keep a Handle to one; a plain pointer or reference is good until the end of the frame, even past Destroy.
class Object final : public Tracked {
public:
    /// A new object, last under `parent`, or at the top of the scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    /// The same, with a UI rectangle.
    static Object& CreateUi(std::string name, Object* parent = nullptr);

    explicit Object(std::string objectName) : name(std::move(objectName)) {}
    ~Object() override;

    /// Removes the object and all below it at once; safe from inside their own code.
    void Destroy();
    void DestroyChildren();

    std::string name;
    /// Cameras choose by layer what they see.
    std::string layer;
    /// The names from the top of the scene down to here, joined by "/".
    std::string path() const;

    bool activeSelf() const { return isActive_; }
    bool activeInHierarchy() const;
    void SetActive(bool isActive) { isActive_ = isActive; }

    // Hierarchy. Later children are drawn over earlier ones.

    /// None at the top of the scene.
    Object* parent() const { return parent_ && !parent_->isSceneRoot_ ? parent_ : nullptr; }
    /// Becomes the last child, keeping its local values.
    void SetParent(Object* parent);
    /// Becomes the last child, keeping its position and scale in the world.
    void SetParentKeepingWorld(Object* parent);
    size_t childCount() const { return children_.size(); }
    Object& child(size_t index) const { return *children_.at(index); }
    /// A copy of the list, so that a loop over it may add and destroy objects.
    std::vector<Object*> children() const;
    size_t siblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling() { SetSiblingIndex(std::string::npos); }
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Object& ancestor) const;
    Object* FindChild(std::string_view childName) const;
    /// The nearest object of that name below this one.
    Object* FindBelow(std::string_view objectName) const;

    /// Visits this object and all below it, inactive ones too, parents first. The visit must not change the tree.
    template <class Visit>
    void Walk(Visit&& visit) {
        visit(*this);
        for (const auto& child : children_) child->Walk(visit);
    }

    // Place. Angles are in degrees; smaller z is nearer to the camera.

    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 position);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }
    Vector3 localRotation() const { return localRotation_; }
    void SetLocalRotation(Vector3 angles) { localRotation_ = angles; }
    Vector3 position() const { return localToWorld()[3]; }
    void SetPosition(Vector3 position);
    /// The product of the local scales from the top of the scene down to here.
    Vector3 worldScale() const;
    Matrix localToParent() const;
    Matrix localToWorld() const;
    /// The origin when the object is scaled to nothing.
    Vector3 WorldToLocal(Vector3 point) const;

    /// None on a plain world object.
    UiRect* rect() const { return rect_ ? &*rect_ : nullptr; }
    UiRect& AddRect();

    // Components, in the order they were added. T may be any base class, also a plain interface.

    template <class T>
    T& AddComponent() {
        Component& component = Attach(std::make_unique<T>());
        RunCreation(component);
        return static_cast<T&>(component);
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAddComponent() {
        T* present = GetComponent<T>();
        return present ? *present : AddComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }
    /// On this object and all below it, inactive ones too, in hierarchy order.
    template <class T>
    std::vector<T*> GetComponentsInChildren() {
        std::vector<T*> found;
        Walk([&found](Object& object) { object.Collect(found); });
        return found;
    }
    /// On this object, else on the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        T* own = GetComponent<T>();
        return own || !parent_ ? own : parent_->GetComponentInParent<T>();
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Component;
    friend class Scene;
    friend class PrefabBuilder;

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }
    Component& Attach(std::unique_ptr<Component> component);
    static void RunCreation(Component& component);
    static void RunDestruction(Component& component);
    void RemoveComponent(Component& component);
    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::optional<UiRect> rect_;
    Vector3 localPosition_{0};  // With a rectangle only z counts; x and y follow from the anchors.
    Vector3 localScale_{1};
    Vector3 localRotation_{0};
    bool isActive_ = true;
    bool isSceneRoot_ = false;
};

}  // namespace pintu
