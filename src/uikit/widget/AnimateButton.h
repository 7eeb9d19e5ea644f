#pragma once

#include "engine/core/Event.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace pintu {

/// A button that plays its "Pressed" animation first and acts 0.2 s later; clicks in between are dropped. A click that
/// finds the button inactive still holds it for 0.5 s, the longest that a press may take.
class AnimateButton : public Component, public PressReceiver {
public:
    static void Describe(Fields<AnimateButton>& fields);
    void OnPointerClick(const PointerEvent& event) override;

    Event<> onClick;
    bool interactable = true;
    bool isPlaySound = true;

private:
    void Press();

    bool blockInput_ = false;
};

}  // namespace pintu
