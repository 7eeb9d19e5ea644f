/*
 * Builds, rearranges and tears down the object tree, in which a parent owns its children and an
 * object its components through unique pointers. Moves go through Detach and Adopt, so that
 * parent_ and the parent's list change together. Flags on the component keep nested calls from
 * running OnCreate or OnDestroy twice. What is destroyed is first expired and then handed to the
 * scene's Bury, so code still running inside it keeps valid memory.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Faults.h"
#include "engine/scene/Scene.h"

namespace pintu {
namespace {

template <class T>
auto PlaceOf(const std::vector<std::unique_ptr<T>>& owned, const T* item) {
    return std::find_if(owned.begin(), owned.end(), [item](const auto& entry) { return entry.get() == item; }) -
           owned.begin();
}

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owned, const T* item) {
    // The item must be in the list: for a missing one PlaceOf gives the size, and end() may not be
    // dereferenced.
    const auto place = owned.begin() + PlaceOf(owned, item);
    auto taken = std::move(*place);
    owned.erase(place);
    return taken;
}

}  // namespace

Object& Object::Create(std::string name, Object* parent) {
    if (parent && !parent->isAlive()) throw std::logic_error(name + " was made under the destroyed " + parent->name);
    return (parent ? *parent : Scene::main().root()).Adopt(std::make_unique<Object>(std::move(name)));
}

Object& Object::CreateUi(std::string name, Object* parent) {
    Object& object = Create(std::move(name), parent);
    object.AddRect();
    return object;
}

Object::~Object() = default;

void Object::Destroy() {
    if (!isAlive() || isSceneRoot_) return;
    // The list is a snapshot, so OnDestroy may change the tree. If it calls Destroy on this object
    // again, the inner call skips the components already dying and completes the removal.
    for (Component* component : GetComponentsInChildren<Component>()) RunDestruction(*component);
    if (!isAlive()) return;  // One of them destroyed this object or an ancestor.
    Walk([](Object& object) {
        object.Expire();
        for (const auto& component : object.components_) component->Expire();
    });
    Scene::main().Bury(Detach());
}

void Object::DestroyChildren() {
    for (Object* child : children()) child->Destroy();
}

std::string Object::path() const {
    return parent() ? parent()->path() + "/" + name : name;
}

bool Object::activeInHierarchy() const {
    // The climb stops at the first inactive object or at the top. A tree that is not in the scene
    // has no scene root above it and so counts as inactive.
    const Object* object = this;
    while (object->isActive_ && object->parent_) object = object->parent_;
    return object->isSceneRoot_;
}

void Object::SetParent(Object* parent) {
    if (!isAlive()) return;
    // Tested before Detach, so a throw leaves the tree unchanged. IsWithin also holds for the
    // object itself, which rules out a cycle.
    if (parent && (!parent->isAlive() || parent->IsWithin(*this))) {
        throw std::logic_error(path() + " cannot be put under " + parent->path());
    }
    (parent ? *parent : Scene::main().root()).Adopt(Detach());
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->parent_ = this;
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
    return TakeOut<Object>(std::exchange(parent_, nullptr)->children_, this);
}

std::vector<Object*> Object::children() const {
    std::vector<Object*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

size_t Object::siblingIndex() const {
    return parent_ ? static_cast<size_t>(PlaceOf(parent_->children_, this)) : 0;
}

void Object::SetSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // The index counts in the list without this object: in A, B, C, moving A to 1 leaves B, C and
    // gives B, A, C. Larger values, such as npos, are cut to the end.
    auto self = TakeOut<Object>(siblings, this);
    siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Object* Object::FindChild(std::string_view childName) const {
    for (const auto& child : children_) {
        if (child->name == childName) return child.get();
    }
    return nullptr;
}

Object* Object::FindBelow(std::string_view objectName) const {
    // Breadth first, so a shallower match wins over a deeper one. The loop counts by index because
    // push_back may move the queue's storage.
    std::vector<Object*> queue = children();
    for (size_t next = 0; next < queue.size(); ++next) {
        Object* object = queue[next];
        if (object->name == objectName) return object;
        for (const auto& child : object->children_) queue.push_back(child.get());
    }
    return nullptr;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    // A component added to a destroyed object expires at once, and RunCreation then passes over
    // it.
    if (!isAlive()) component->Expire();
    return *components_.emplace_back(std::move(component));
}

void Object::RunCreation(Component& component) {
    // The flag is set before OnCreate runs, so a nested call cannot create the component again.
    if (!component.isAlive() || std::exchange(component.isCreated_, true)) return;
    Scene::main().Enrol(component);
    component.OnCreate();
}

void Object::RunDestruction(Component& component) {
    if (!component.isCreated_ || std::exchange(component.isDying_, true)) return;
    Faults::Guard([&component] { component.OnDestroy(); });
}

void Object::RemoveComponent(Component& component) {
    RunDestruction(component);
    // OnDestroy may itself have removed the component or destroyed the object; it is then already
    // buried and no longer in components_.
    if (!component.isAlive()) return;
    component.Expire();
    Scene::main().Bury(TakeOut(components_, &component));
}

}  // namespace pintu
