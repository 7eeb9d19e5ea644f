/*
 * Fits the canvas scaler to the screen's orientation and copies its results into the fields.
 * InitUiScaler merely reads, so it belongs after the matching. Both look for a scaler on the own
 * object first, then on the canvas found by name; without one they log it and leave the fields
 * alone.
 */
#include "uikit/ScriptBase.h"

#include "app/ShowFPS.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace pintu {

PINTU_COMPONENT(ScriptBase, Component);

Object* ScriptBase::GetUICanvas() {
    Object* canvas = Scene::main().Find("Canvas");
    return canvas ? canvas : Scene::main().Find("UI");
}

Object* ScriptBase::FindScalerObject() const {
    return object().GetComponent<CanvasScaler>() ? &object() : GetUICanvas();
}

void ScriptBase::InitScalerMatch() {
    Object* holder = FindScalerObject();
    const auto* scaler = holder ? holder->GetComponent<CanvasScaler>() : nullptr;
    if (!scaler) {
        LOG_DEBUG("InitScalerMatch canvasScaler is null");
        return;
    }
    sizeRef = scaler->referenceResolution;
    SetCanvasScalerMatch(*holder);
}

void ScriptBase::SetCanvasScalerMatch(Object& obj) {
    auto* scaler = obj.GetComponent<CanvasScaler>();
    if (!scaler) return;
    // Must be a copy: minmax returns references into it, and the scaler's own value is overwritten
    // below.
    const Vector2 reference = scaler->referenceResolution;
    const auto [shorter, longer] = std::minmax(reference.x, reference.y);
    const bool isPortrait = Screen::main().width() < Screen::main().height();
    scaler->matchWidthOrHeight = isPortrait ? 1 : 0;
    // On a portrait screen a reference of 2048 by 1536 becomes 1536 by 2048. A square screen
    // counts as landscape, and repeating the call changes nothing.
    scaler->referenceResolution = isPortrait ? Vector2(shorter, longer) : Vector2(longer, shorter);
    // Comes last, so that the canvas is fitted with the new values.
    if (auto* canvas = obj.GetComponent<Canvas>()) canvas->Fit();
}

void ScriptBase::InitUiScaler() {
    const Object* holder = FindScalerObject();
    if (!holder) {
        LOG_DEBUG("InitUiScaler not Find UI");
        return;
    }
    const auto* scaler = holder->GetComponent<CanvasScaler>();
    if (!scaler) {
        LOG_DEBUG("InitUiScaler canvasScaler is null");
        return;
    }
    sizeCanvas = scaler->rect().size();
    sizeRef = scaler->referenceResolution;
    scaleUI = scaler->scaleFactor();
}

void ScriptBase::ShowFPS() {
    object().GetOrAddComponent<pintu::ShowFPS>();
}

}  // namespace pintu
