#pragma once

#include <type_traits>

#include "engine/scene/ComponentType.h"
#include "engine/scene/FieldValue.h"

namespace pintu {

template <class Value>
inline constexpr bool kIsHandle = false;
template <class Target>
inline constexpr bool kIsHandle<Handle<Target>> = true;

/// The vocabulary in which a component class declares, once, what templates and the host may reach by name:
///
///     PINTU_COMPONENT(UINaviBar, UIView);
///
///     void UINaviBar::Describe(Fields<UINaviBar>& fields) {
///         fields.Field("textTitle", &UINaviBar::textTitle).Handler("OnClickBtnBack", &UINaviBar::OnClickBtnBack);
///     }
template <class T>
class Fields {
public:
    explicit Fields(ComponentType& type) : type_(type) {}

    /// A value, an event, or a Handle. A Handle must end up bound; the template need not mention it when the object it
    /// points to carries the field's name, or when it points to a component on the same object.
    template <class Value, class Base>
    Fields& Field(const char* name, Value Base::*member) {
        return Add(name, member, kIsHandle<Value> ? ComponentType::Need::Reference : ComponentType::Need::Value);
    }

    /// A Handle that a template may leave empty.
    template <class Target, class Base>
    Fields& Optional(const char* name, Handle<Target> Base::*member) {
        return Add(name, member, ComponentType::Need::OptionalReference);
    }

    /// An enumeration whose values count up from 0, written in templates by these names.
    template <class Value, class Base>
    Fields& Enum(const char* name, Value Base::*member, std::vector<const char*> names) {
        type_.fields[name] = {ComponentType::Need::Value, [=](Component& component, const FieldValue& value) {
                                  static_cast<T&>(component).*member = static_cast<Value>(value.IndexAmong(names));
                              }};
        return *this;
    }

    /// A method that an event of a template may be bound to.
    template <class Base>
    Fields& Handler(const char* name, void (Base::*method)()) {
        type_.handlers[name] = [method](Component& component) { (static_cast<T&>(component).*method)(); };
        return *this;
    }

    /// A method that a host message may reach.
    template <class Base>
    Fields& Message(const char* name, void (Base::*method)(const std::string&)) {
        type_.messages[name] = [method](Component& component, const std::string& argument) {
            (static_cast<T&>(component).*method)(argument);
        };
        return *this;
    }

private:
    template <class Value, class Base>
    Fields& Add(const char* name, Value Base::*member, ComponentType::Need need) {
        type_.fields[name] = {need, [member](Component& component, const FieldValue& value) {
                                  ReadField(value, static_cast<T&>(component).*member);
                              }};
        return *this;
    }

    ComponentType& type_;
};

template <class T, class Base>
bool RegisterComponent() {
    static_assert(std::is_base_of_v<Base, T>);
    ComponentType::Factory create = nullptr;
    if constexpr (std::is_default_constructible_v<T>) {
        create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    Fields<T> fields(ComponentType::Register(typeid(T), typeid(Base), create));
    if constexpr (requires { T::Describe(fields); }) T::Describe(fields);
    return true;
}

}  // namespace pintu

/// Makes a component class known by name. One line in the class's source file; `Describe` is optional.
#define PINTU_COMPONENT(Class, Base) \
    [[maybe_unused]] static const bool is##Class##Registered = ::pintu::RegisterComponent<Class, Base>()
