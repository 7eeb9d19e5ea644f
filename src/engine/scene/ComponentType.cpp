/*
 * Keeps the table of component classes, which Register fills and which is searched by C++ type or
 * by name. A class knows its base only as a type_info, and the base's entry is looked up when
 * needed. Fields, handlers and messages are sought in the class first and then up through its
 * bases.
 */
#include "engine/scene/ComponentType.h"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"

namespace pintu {
namespace {

/// Filled before `main` and never changed afterwards.
struct Registry {
    std::unordered_map<std::type_index, ComponentType> byType;
    // Points into byType, whose entries keep their addresses when the table grows.
    std::map<std::string, const ComponentType*, std::less<>> byName;
};

// Made on first use, so that a registration running before `main` finds it ready, whatever order
// the source files are initialised in.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

const ComponentType* Lookup(const std::type_info& type) {
    const auto found = TheRegistry().byType.find(type);
    return found == TheRegistry().byType.end() ? nullptr : &found->second;
}

// The nearest class wins: a field declared again in a derived class hides the base's field of that
// name.
template <class Table>
const typename Table::mapped_type* Inherited(const ComponentType* type, Table ComponentType::*table,
                                             std::string_view name) {
    for (; type; type = type->base()) {
        const auto found = (type->*table).find(name);
        if (found != (type->*table).end()) return &found->second;
    }
    return nullptr;
}

[[maybe_unused]] const bool isBaseRegistered = [] {
    // `void` as the base marks the top, where base() answers null and the search ends.
    Fields<Component>(ComponentType::Register(typeid(Component), typeid(void), nullptr))
        .Field("enabled", &Component::enabled);
    return true;
}();

}  // namespace

ComponentType& ComponentType::Register(const std::type_info& type, const std::type_info& base, Factory create) {
    ComponentType& entry = TheRegistry().byType[type];
    entry.name = ClassName(type);
    entry.base_ = &base;
    entry.create = create;
    TheRegistry().byName[entry.name] = &entry;
    return entry;
}

const ComponentType* ComponentType::Named(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : found->second;
}

const ComponentType* ComponentType::Of(const Component& component) {
    return Lookup(typeid(component));
}

const ComponentType* ComponentType::base() const {
    if (*base_ == typeid(void)) return nullptr;
    const ComponentType* type = Lookup(*base_);
    // Thrown at lookup rather than in Register, since a base may be registered after its derived
    // class.
    if (!type) throw std::logic_error(ClassName(*base_) + ", the base of " + name + ", lacks its PINTU_COMPONENT line");
    return type;
}

const ComponentType::Field* ComponentType::FindField(std::string_view fieldName) const {
    return Inherited(this, &ComponentType::fields, fieldName);
}

const ComponentType::Handler* ComponentType::FindHandler(std::string_view handlerName) const {
    return Inherited(this, &ComponentType::handlers, handlerName);
}

const ComponentType::Message* ComponentType::FindMessage(std::string_view messageName) const {
    return Inherited(this, &ComponentType::messages, messageName);
}

}  // namespace pintu
