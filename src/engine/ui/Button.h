#pragma once

#include "engine/core/Event.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace pintu {

/// Runs its event when the graphics on or below its object are tapped. They give a little while they are pressed.
class Button : public Component, public PressReceiver {
public:
    static void Describe(Fields<Button>& fields);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    /// The size at which the renderer draws the object now; layouts and touches never see it.
    float drawScale() const { return drawScale_; }

    Event<> onClick;
    bool interactable = true;
    float pressedScale = 0.93f;

private:
    void ScaleTo(float scale);

    Tween scaling_;
    float drawScale_ = 1;
};

}  // namespace pintu
