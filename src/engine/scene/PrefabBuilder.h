#pragma once

#include <unordered_map>

#include "engine/core/Callback.h"
#include "engine/scene/Object.h"
#include "engine/scene/PrefabNode.h"

namespace pintu {

/// Makes the objects of one template instance, fills their fields and binds their references and handlers.
class PrefabBuilder {
public:
    enum class Reach { BelowInFile, Below, Anywhere };

    /// The finished tree, outside the scene and not yet created. Throws a TemplateError that names the faulty object.
    std::unique_ptr<Object> Build(const PrefabNode& root);
    /// Puts a built tree into the scene and runs its components' OnCreate.
    static Object& BringToLife(std::unique_ptr<Object> tree, Object* parent);

    /// The nearest fitting object of that name, at or below `from` and then, if allowed, ever further around it.
    /// Objects that stand in the file `scope` come before those of other files.
    Object* FindNamed(Object& from, std::string_view name, PrefabNode::Scope scope, bool (*fits)(const Object&),
                      Reach reach) const;
    Callback<> FindHandler(Object& from, const std::string& name, PrefabNode::Scope scope) const;

private:
    std::unique_ptr<Object> MakeObjects(const PrefabNode& node);
    void FillFields(Object& object, Component& component, const PrefabNode::ComponentEntry& entry) const;
    bool StandsIn(const Object& object, PrefabNode::Scope scope) const;
    static void RunCreation(Object& object);

    std::unordered_map<const Object*, const PrefabNode*> nodes_;
};

}  // namespace pintu
