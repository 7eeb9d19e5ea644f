#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace pintu {

class Prefab;
class PrefabBuilder;

/// Something is wrong in a template; the text says what.
struct TemplateError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What a template says about one field. Every reader throws a TemplateError when the value does not fit.
class FieldValue {
public:
    /// `scope` is the template file that gave the value; names are looked up among that file's objects first.
    FieldValue(const PrefabBuilder* builder, Object* object, std::string name, Json json, int scope)
        : builder_(builder), object_(object), name_(std::move(name)), json_(std::move(json)), scope_(scope) {}

    const Json& json() const { return json_; }
    std::vector<FieldValue> items() const;
    /// The position of the value, a name, among the names.
    int IndexAmong(const std::vector<const char*>& names) const;
    std::vector<float> Numbers(size_t least, size_t most) const;

    /// The object that the value names, among those that `fits`. Without a value: the object that carries the field's
    /// name, else the component's own object when `mayBeOwn`, else none.
    Object* FindObject(bool (*fits)(const Object&), bool mayBeOwn) const;
    /// The handlers that the value names: one name or a list, each "Handler" or "objectName.Handler".
    std::vector<Callback<>> Handlers() const;

    /// Whether a reference that finds nothing is an error.
    bool isRequired = true;

private:
    const PrefabBuilder* builder_;
    Object* object_;
    std::string name_;
    Json json_;
    int scope_;
};

// One overload for each type that a field may have. Another type joins by declaring its own overload beside itself.

void ReadField(const FieldValue& value, bool& field);
void ReadField(const FieldValue& value, int& field);
void ReadField(const FieldValue& value, float& field);
void ReadField(const FieldValue& value, std::string& field);
void ReadField(const FieldValue& value, Vector2& field);
/// Two or three numbers; with two, z is kept.
void ReadField(const FieldValue& value, Vector3& field);
void ReadField(const FieldValue& value, Vector4& field);
/// Three or four numbers from 0 to 1.
void ReadField(const FieldValue& value, Color& field);
void ReadField(const FieldValue& value, Json& field);
/// The resource path of another template.
void ReadField(const FieldValue& value, std::shared_ptr<const Prefab>& field);
void ReadField(const FieldValue& value, Handle<Object>& field);

template <class T>
void ReadField(const FieldValue& value, Handle<T>& field) {
    Object* found = value.FindObject([](const Object& object) { return object.GetComponent<T>() != nullptr; }, true);
    field = found ? found->GetComponent<T>() : nullptr;
}

template <class T>
void ReadField(const FieldValue& value, std::vector<T>& field) {
    field.clear();
    for (const FieldValue& item : value.items()) ReadField(item, field.emplace_back());
}

inline void ReadField(const FieldValue& value, Event<>& field) {
    for (auto& handler : value.Handlers()) field.Add(std::move(handler));
}

}  // namespace pintu
