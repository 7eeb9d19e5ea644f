#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/scene/Component.h"

namespace pintu {

class FieldValue;

/// What is known by name about a component class: the fields that a template may fill, the handlers that it may bind,
/// and the methods that a host message may reach. Each class declares its own in `Describe`: see Fields.
class ComponentType {
public:
    enum class Need { Value, Reference, OptionalReference };
    struct Field {
        Need need;
        std::function<void(Component&, const FieldValue&)> set;
    };
    using Handler = std::function<void(Component&)>;
    using Message = std::function<void(Component&, const std::string&)>;
    using Factory = std::unique_ptr<Component> (*)();

    static ComponentType& Register(const std::type_info& type, const std::type_info& base, Factory create);
    static const ComponentType* Named(std::string_view name);
    /// None for a class that was never registered.
    static const ComponentType* Of(const Component& component);

    /// The lookups below also search the base classes.
    const ComponentType* base() const;
    const Field* FindField(std::string_view fieldName) const;
    const Handler* FindHandler(std::string_view handlerName) const;
    const Message* FindMessage(std::string_view messageName) const;

    std::string name;
    /// None for an abstract class.
    Factory create = nullptr;
    std::map<std::string, Field, std::less<>> fields;
    std::map<std::string, Handler, std::less<>> handlers;
    std::map<std::string, Message, std::less<>> messages;

private:
    const std::type_info* base_ = nullptr;
};

}  // namespace pintu
