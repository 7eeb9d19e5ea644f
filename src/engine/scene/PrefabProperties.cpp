/*
 * Turns one named setting of a template into a change on an object. ApplyProperty picks the target
 * by name and Read converts the JSON through ReadField. Only "rect" takes a longer path, where
 * ApplyRect applies its keys in a fixed order, whatever their order in the file, because the later
 * steps build on the earlier ones.
 */
#include "engine/scene/PrefabProperties.h"

#include "engine/scene/FieldValue.h"

namespace pintu {
namespace {

struct AnchorPreset {
    const char* name;
    Vector2 min, max;
};

constexpr AnchorPreset kAnchors[] = {
    {"center", {.5, .5}, {.5, .5}},   {"stretch", {0, 0}, {1, 1}},       {"top", {.5, 1}, {.5, 1}},
    {"bottom", {.5, 0}, {.5, 0}},     {"left", {0, .5}, {0, .5}},        {"right", {1, .5}, {1, .5}},
    {"top-left", {0, 1}, {0, 1}},     {"top-right", {1, 1}, {1, 1}},     {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}}, {"top-stretch", {0, 1}, {1, 1}},   {"bottom-stretch", {0, 0}, {1, 0}},
    {"left-stretch", {0, 0}, {0, 1}}, {"right-stretch", {1, 0}, {1, 1}}, {"middle-stretch", {0, .5}, {1, .5}},
};

template <class T>
T Read(const Json& json, T value = {}) {
    ReadField(FieldValue(nullptr, nullptr, {}, json, 0), value);
    return value;
}

void ApplyAnchor(UiRect& rect, const Json& anchor) {
    if (anchor.isArray()) {
        const auto corners = Read<Vector4>(anchor);
        rect.anchorMin = {corners[0], corners[1]};
        rect.anchorMax = {corners[2], corners[3]};
    } else {
        const auto* preset = std::ranges::find(kAnchors, anchor.String(), &AnchorPreset::name);
        if (preset == std::end(kAnchors)) throw TemplateError("has the unknown anchor " + anchor.Dump());
        rect.anchorMin = preset->min;
        rect.anchorMax = preset->max;
    }
    // An axis whose anchors differ starts with no extra size, so that it fills its span exactly:
    // "top-stretch" sets the width's delta to 0 and keeps the height's, 100 by default. A "size"
    // must therefore be applied after the anchor, or it would be lost here.
    for (int axis = 0; axis < 2; ++axis) {
        if (rect.anchorMin[axis] != rect.anchorMax[axis]) rect.sizeDelta[axis] = 0;
    }
}

void ApplyRect(UiRect& rect, const Json& json) {
    if (json.AsString()) return ApplyAnchor(rect, json);
    if (!json.isObject()) throw TemplateError("must be an anchor name or an object");
    // Checked before the first change, so that a misspelled key leaves the rectangle's values as
    // they were.
    for (const auto& [key, value] : json.members()) {
        if (key != "anchor" && key != "pivot" && key != "size" && key != "position" && key != "offsets") {
            throw TemplateError("has the unknown key " + key);
        }
    }
    if (json.Has("anchor")) ApplyAnchor(rect, json["anchor"]);
    if (json.Has("pivot")) rect.pivot = Read<Vector2>(json["pivot"]);
    if (json.Has("size")) rect.sizeDelta = Read<Vector2>(json["size"]);
    if (json.Has("position")) rect.anchoredPosition = Read<Vector2>(json["position"]);
    // Last, because SetOffsets works from the pivot and replaces both size and position. With the
    // pivot at .5, [10, 20, -10, -20] gives a sizeDelta of (-20, -40) and an anchoredPosition of
    // (0, 0).
    if (json.Has("offsets")) {
        const auto offsets = Read<Vector4>(json["offsets"]);
        rect.SetOffsets({offsets[0], offsets[1]}, {offsets[2], offsets[3]});
    }
}

}  // namespace

void ApplyProperty(Object& object, const std::string& name, const Json& value) {
    if (name == "rect") return ApplyRect(object.AddRect(), value);
    if (name == "active") return object.SetActive(Read<bool>(value));
    if (name == "position") return object.SetLocalPosition(Read(value, Vector3(0)));
    if (name == "scale") return object.SetLocalScale(Read(value, Vector3(1)));
    if (name == "rotation") return object.SetLocalRotation(Read(value, Vector3(0)));
    // Whatever gets past this line is "layer", so a new property has to be tested above it.
    if (name != "layer") throw TemplateError("is an unknown property");
    object.layer = Read<std::string>(value);
}

}  // namespace pintu
