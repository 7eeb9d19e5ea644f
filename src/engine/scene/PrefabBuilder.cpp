/*
 * Turns a template's nodes into live objects in two stages. Build makes the whole tree first and
 * fills the fields afterwards, looking up references and handlers by name through nodes_, which
 * links each object to its node. Nothing is in the scene or created until BringToLife adopts the
 * tree and runs OnCreate.
 */
#include "engine/scene/PrefabBuilder.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"
#include "engine/scene/FieldValue.h"
#include "engine/scene/PrefabProperties.h"
#include "engine/scene/Scene.h"

namespace pintu {
namespace {

template <class Action>
void Naming(const std::string& objectName, const std::string& what, Action action) {
    try {
        action();
    } catch (const TemplateError& error) {
        // Puts the place before the reason, as in "object Panel: UIView.speed is an unknown
        // field". Other kinds of exception pass through unchanged.
        throw TemplateError("object " + objectName + ": " + what + " " + error.what());
    }
}

Callback<> HandlerOn(const Object& object, std::string_view name) {
    for (const auto& component : object.components()) {
        // The first component in attachment order that knows the name wins.
        if (const auto* handler = ComponentType::Of(*component)->FindHandler(name)) {
            return {*component, [handler, target = component.get()] { (*handler)(*target); }};
        }
    }
    return {};
}

}  // namespace

std::unique_ptr<Object> PrefabBuilder::Build(const PrefabNode& root) {
    auto tree = MakeObjects(root);
    // A reference may point to an object that comes later in the file, so no field is filled
    // before all objects exist.
    tree->Walk([this](Object& object) {
        const auto& entries = nodes_.at(&object)->components;
        // Entry i belongs to component i because MakeObjects attaches one component per entry, in
        // order. Filling must not add or remove components.
        for (size_t i = 0; i < entries.size(); ++i) FillFields(object, *object.components()[i], entries[i]);
    });
    return tree;
}

std::unique_ptr<Object> PrefabBuilder::MakeObjects(const PrefabNode& node) {
    auto object = std::make_unique<Object>(node.name);
    nodes_[object.get()] = &node;
    for (const auto& property : node.properties) {
        Naming(node.name, property.name, [&] { ApplyProperty(*object, property.name, property.value); });
    }
    for (const auto& entry : node.components) {
        const ComponentType* type = ComponentType::Named(entry.type);
        // A registered type without a factory, such as one that cannot be default-constructed, is
        // refused here too.
        if (!type || !type->create) throw TemplateError("object " + node.name + ": unknown component " + entry.type);
        object->Attach(type->create());
    }
    for (const PrefabNode& child : node.children) object->Adopt(MakeObjects(child));
    return object;
}

void PrefabBuilder::FillFields(Object& object, Component& component, const PrefabNode::ComponentEntry& entry) const {
    const ComponentType* type = ComponentType::Named(entry.type);
    const auto fill = [&](const std::string& name, const Json& json, PrefabNode::Scope scope) {
        Naming(object.name, entry.type + "." + name, [&] {
            const ComponentType::Field* field = type->FindField(name);
            if (!field) throw TemplateError("is an unknown field");
            FieldValue value(this, &object, name, json, scope);
            // Set before the field is read, because it decides whether a reference that finds
            // nothing is an error.
            value.isRequired = field->need == ComponentType::Need::Reference;
            field->set(component, value);
        });
    };
    for (const auto& setting : entry.fields) fill(setting.name, setting.value, setting.scope);
    // References that the template does not mention are still filled, with an empty value, so that
    // they can be found by the field's own name. Plain values left out are not touched and keep
    // what the constructor gave them. The climb through base() covers the fields declared by base
    // classes.
    for (const ComponentType* declaring = type; declaring; declaring = declaring->base()) {
        for (const auto& [name, field] : declaring->fields) {
            const bool isGiven =
                std::ranges::find(entry.fields, name, &PrefabNode::Setting::name) != entry.fields.end();
            if (!isGiven && field.need != ComponentType::Need::Value) fill(name, {}, entry.scope);
        }
    }
}

bool PrefabBuilder::StandsIn(const Object& object, PrefabNode::Scope scope) const {
    // An object can stand in several scopes, so this asks for membership, not equality.
    const auto& scopes = nodes_.at(&object)->scopes;
    return std::ranges::find(scopes, scope) != scopes.end();
}

Object* PrefabBuilder::FindNamed(Object& from, std::string_view name, PrefabNode::Scope scope,
                                 bool (*fits)(const Object&), Reach reach) const {
    Object* stranger = nullptr;
    // Each round searches all of top breadth first, then widens to its parent. With Anywhere, an
    // "Icon" of the right file beside `from` beats an "Icon" of another file below it. That
    // stranger, the first one met, is returned if no object of the file fits, except with
    // BelowInFile, which gives none.
    for (Object* top = &from; top; top = reach == Reach::Anywhere ? top->parent() : nullptr) {
        std::vector<Object*> queue{top};
        for (size_t next = 0; next < queue.size(); ++next) {
            Object* object = queue[next];
            if (object->name == name && fits(*object)) {
                if (StandsIn(*object, scope)) return object;
                if (!stranger) stranger = object;
            }
            for (const auto& child : object->children_) queue.push_back(child.get());
        }
    }
    return reach == Reach::BelowInFile ? nullptr : stranger;
}

Callback<> PrefabBuilder::FindHandler(Object& from, const std::string& name, PrefabNode::Scope scope) const {
    // The last dot divides, so "Panel.v2.OnClose" means OnClose on "Panel.v2". If that finds
    // nothing, the full text is tried as a handler name below.
    if (const size_t dot = name.rfind('.'); dot != std::string::npos) {
        const Object* holder = FindNamed(
            from, name.substr(0, dot), scope, [](const Object&) { return true; }, Reach::Anywhere);
        if (auto handler = holder ? HandlerOn(*holder, name.substr(dot + 1)) : nullptr) return handler;
    }
    // Starts at the object itself and climbs, so the nearest holder of the handler wins.
    for (const Object* object = &from; object; object = object->parent()) {
        if (auto handler = HandlerOn(*object, name)) return handler;
    }
    throw TemplateError("names the unknown handler " + name);
}

Object& PrefabBuilder::BringToLife(std::unique_ptr<Object> tree, Object* parent) {
    // Tested before Adopt; on a throw the tree is freed with its unique pointer.
    if (parent && !parent->isAlive()) throw std::logic_error(tree->name + " was made under a destroyed object");
    Object& root = (parent ? *parent : Scene::main().root()).Adopt(std::move(tree));
    RunCreation(root);
    return root;
}

void PrefabBuilder::RunCreation(Object& object) {
    // Children come first, so a parent's OnCreate finds the components below it already created.
    // Both loops run over copies, since OnCreate may add or destroy objects; Object::RunCreation
    // skips components that have expired or were created meanwhile.
    for (Object* child : object.children()) RunCreation(*child);
    for (Component* component : object.GetComponents<Component>()) Object::RunCreation(*component);
}

}  // namespace pintu
