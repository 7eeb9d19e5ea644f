#pragma once

#include "engine/core/Event.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Object.h"

namespace pintu {

/// A value from 0 to 1, set by touching or dragging along its rectangle. It anchors its knob and the end of its fill at
/// the value, each within its own parent.
class Slider : public Component, public PressReceiver, public DragReceiver {
public:
    static void Describe(Fields<Slider>& fields);

    float value() const { return value_; }
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Handle<Object> fill;
    Handle<Object> knob;
    Event<> onValueChanged;

protected:
    void OnCreate() override;

private:
    void ShowValue();

    float value_ = 0;
};

}  // namespace pintu
