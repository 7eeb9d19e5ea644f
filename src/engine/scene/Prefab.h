#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Strings.h"
#include "engine/scene/Object.h"

namespace pintu {

class Prefab;
struct PrefabNode;
using PrefabPtr = std::shared_ptr<const Prefab>;

/// A view template: a stored object tree from which any number of instances can be made. It is checked in full when it
/// is loaded, so making an instance cannot fail. docs/templates.md describes the file.
class Prefab {
public:
    /// The built-in resource of that path (no extension). None when it is missing; also none, after an error that names
    /// the file and the object, when it is faulty.
    static PrefabPtr Load(const std::string& path);
    static PrefabPtr Parse(std::string_view text, const std::string& path);

    Prefab(std::string path, PrefabNode root);
    ~Prefab();

    const std::string& path() const { return path_; }
    /// The objects as the file gives them, for reading only: they are in no scene and were never created.
    const Object& root() const { return *sample_; }
    template <class T>
    bool Has() const {
        return sample_->GetComponent<T>() != nullptr;
    }

    /// A new instance, last under `parent` or at the top of the scene, with its components created.
    Object& Instantiate(Object* parent = nullptr) const;
    /// The same, answering the T that its root must carry.
    template <class T>
    T& Instantiate(Object* parent = nullptr) const {
        if (!Has<T>()) throw std::logic_error("the template " + path_ + " carries no " + ClassName(typeid(T)));
        return *Instantiate(parent).GetComponent<T>();
    }

private:
    std::string path_;
    std::unique_ptr<const PrefabNode> nodes_;
    std::unique_ptr<const Object> sample_;
};

}  // namespace pintu
