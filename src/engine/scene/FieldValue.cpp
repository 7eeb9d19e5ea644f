/*
 * Turns a template's JSON values into the typed fields of components. The ReadField overloads each
 * check and convert one type, while FieldValue supplies what they share: lists of numbers, and
 * searches for objects and handlers through the builder. A value that does not fit throws a
 * TemplateError, whose text is worded to follow the name of the field.
 */
#include "engine/scene/FieldValue.h"

#include <fmt/format.h>

#include "engine/scene/Prefab.h"
#include "engine/scene/PrefabBuilder.h"

namespace pintu {
namespace {

template <class T>
T Expect(std::optional<T> value, const char* kind) {
    if (!value) throw TemplateError(fmt::format("must be {}", kind));
    return *value;
}

std::string Text(const Json& json) {
    return Expect(json.AsString(), "a text");
}

}  // namespace

std::vector<FieldValue> FieldValue::items() const {
    if (!json_.isArray()) throw TemplateError("must be a list");
    std::vector<FieldValue> items;
    // Items keep the list's object, name and scope, so they resolve names just as the list itself
    // would.
    for (const Json& item : json_.items()) items.emplace_back(builder_, object_, name_, item, scope_);
    return items;
}

int FieldValue::IndexAmong(const std::vector<const char*>& names) const {
    const auto found = std::find(names.begin(), names.end(), json_.String());
    if (found == names.end()) throw TemplateError(fmt::format("must be one of {}", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

std::vector<float> FieldValue::Numbers(size_t least, size_t most) const {
    if (!json_.isArray() || json_.size() < least || json_.size() > most) {
        throw TemplateError(fmt::format("must be a list of {} numbers", most));
    }
    std::vector<float> numbers;
    ReadField(*this, numbers);
    return numbers;
}

// A name given in the template is searched for anywhere, and must be found even for an optional
// field. Without one, the field's own name is sought below the object in the same file; failing
// that, a required field goes on to wider places, and an optional one stays null.
Object* FieldValue::FindObject(bool (*fits)(const Object&), bool mayBeOwn) const {
    const std::string name = json_ ? Text(json_) : name_;
    using Reach = PrefabBuilder::Reach;
    Object* found = builder_->FindNamed(*object_, name, scope_, fits, json_ ? Reach::Anywhere : Reach::BelowInFile);
    // An optional field stops here, lest it take some nested button's part for its own.
    if (!found && !json_ && isRequired) {
        // The object itself comes before the wider search, but only where the caller allows it and
        // it fits.
        found = mayBeOwn && fits(*object_) ? object_ : builder_->FindNamed(*object_, name, scope_, fits, Reach::Below);
    }
    if (!found && (json_ || isRequired)) throw TemplateError("is unbound: there is no fitting object named " + name);
    return found;
}

std::vector<Callback<>> FieldValue::Handlers() const {
    std::vector<Callback<>> handlers;
    // A lone name is treated as a list of one.
    for (const Json& name : json_.isArray() ? json_.items() : std::vector<Json>{json_}) {
        handlers.push_back(builder_->FindHandler(*object_, Text(name), scope_));
    }
    return handlers;
}

void ReadField(const FieldValue& value, bool& field) {
    field = Expect(value.json().AsBool(), "true or false");
}

void ReadField(const FieldValue& value, int& field) {
    field = value.json().Int();
    if (value.json().AsInteger() != field) throw TemplateError("must be a whole number");
}

void ReadField(const FieldValue& value, float& field) {
    // Only a check: the result is dropped, and Float() below gives the value.
    Expect(value.json().AsNumber(), "a number");
    field = value.json().Float();
}

void ReadField(const FieldValue& value, std::string& field) {
    field = Text(value.json());
}

void ReadField(const FieldValue& value, Vector2& field) {
    const auto n = value.Numbers(2, 2);
    field = {n[0], n[1]};
}

void ReadField(const FieldValue& value, Vector3& field) {
    const auto n = value.Numbers(2, 3);
    // Two numbers leave z as it was: [1, 2] on a field holding (0, 0, 5) gives (1, 2, 5).
    field = {n[0], n[1], n.size() > 2 ? n[2] : field.z};
}

void ReadField(const FieldValue& value, Vector4& field) {
    const auto n = value.Numbers(4, 4);
    field = {n[0], n[1], n[2], n[3]};
}

void ReadField(const FieldValue& value, Color& field) {
    const auto n = value.Numbers(3, 4);
    // Without a fourth number the colour is opaque: [1, 0, 0] gives (1, 0, 0, 1).
    field = {n[0], n[1], n[2], n.size() > 3 ? n[3] : 1};
}

void ReadField(const FieldValue& value, Json& field) {
    field = value.json();
}

void ReadField(const FieldValue& value, std::shared_ptr<const Prefab>& field) {
    const std::string path = Text(value.json());
    field = Prefab::Load(path);
    if (!field) throw TemplateError("names the missing or faulty template " + path);
}

void ReadField(const FieldValue& value, Handle<Object>& field) {
    // Fits any object, but never falls back to the field's own one.
    field = value.FindObject([](const Object&) { return true; }, false);
}

}  // namespace pintu
