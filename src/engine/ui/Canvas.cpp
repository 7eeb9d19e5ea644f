/*
 * Sizes canvases to the screen. `FitAll` walks down from the scene's root and calls `Fit` on the
 * canvases it meets, and `Fit` asks the scaler on the same object, if there is one, for the pixels
 * per unit.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace pintu {
namespace {

void FitBelow(const Object& parent) {
    for (size_t i = 0; i < parent.childCount(); ++i) {
        Canvas* canvas = parent.child(i).GetComponent<Canvas>();
        // The walk ends at a canvas, so one nested below another is not fitted from here.
        canvas ? canvas->Fit() : FitBelow(parent.child(i));
    }
}

}  // namespace

PINTU_COMPONENT(Canvas, Component);
PINTU_COMPONENT(CanvasScaler, Component);

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Enum("renderMode", &Canvas::renderMode, {"ScreenSpaceOverlay", "ScreenSpaceCamera"})
        .Optional("worldCamera", &Canvas::worldCamera);
}

void Canvas::FitAll() {
    FitBelow(Scene::main().root());
}

void Canvas::OnCreate() {
    Fit();
}

void Canvas::Fit() {
    const CanvasScaler* scaler = object().GetComponent<CanvasScaler>();
    const float scale = scaler ? scaler->scaleFactor() : 1;
    const Vector2 screen = Screen::main().size();
    UiRect& frame = object().AddRect();
    frame.anchorMin = frame.anchorMax = frame.pivot = Vector2(0.5f);
    // Size and scale cancel out: at scale 0.5 a screen of 768 by 1024 gives a frame of 1536 by
    // 2048 units, which again covers 768 by 1024 pixels.
    frame.sizeDelta = screen / scale;
    object().SetLocalScale(Vector3(scale));
    object().SetPosition({screen / 2.f, 0});
}

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
    fields.Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("leastShorterSide", &CanvasScaler::leastShorterSide);
}

float CanvasScaler::scaleFactor() const {
    const Vector2 screen = Screen::main().size();
    // The floor of 1 keeps a zero reference size from dividing by zero.
    const Vector2 ratio = screen / glm::max(referenceResolution, 1.f);
    const float matched = std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
    if (leastShorterSide <= 0) return matched;
    // A screen of 1000 by 500 with a least side of 1000 caps the scale at 0.5, and so leaves 500 /
    // 0.5 = 1000 units.
    return std::min(matched, std::min(screen.x, screen.y) / leastShorterSide);
}

}  // namespace pintu
