/*
 * Shrinks the drawn size on a primary press, restores it on release, and runs `onClick` on a
 * primary click while interactable.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(Button, Component);

void Button::Describe(Fields<Button>& fields) {
    fields.Field("onClick", &Button::onClick)
        .Field("interactable", &Button::interactable)
        .Field("pressedScale", &Button::pressedScale);
}

void Button::OnPointerDown(const PointerEvent& event) {
    if (interactable && event.button == PointerEvent::Button::Primary) ScaleTo(pressedScale);
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    // Not tied to `interactable`, so a button switched off while pressed still regains its size.
    ScaleTo(1);
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (interactable && event.button == PointerEvent::Button::Primary) onClick();
}

void Button::ScaleTo(float scale) {
    constexpr float kSeconds = 0.08f;
    // Comes before the comparison: a press that has not yet moved the scale from 1 must still be
    // stopped when 1 is asked for.
    scaling_.Kill();
    if (drawScale_ == scale) return;
    scaling_ = Tween::Run(*this, kSeconds, Ease::OutQuad,
                          [this, from = drawScale_, scale](float t) { drawScale_ = std::lerp(from, scale, t); });
}

}  // namespace pintu
