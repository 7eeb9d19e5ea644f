/*
 * Turns a pointer's place along the track into a value from 0 to 1 and shows it through anchors.
 * Presses and drags both go through OnDrag to SetValue, which updates the view and notifies only
 * on a change.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace pintu {

PINTU_COMPONENT(Slider, Component);

void Slider::Describe(Fields<Slider>& fields) {
    fields.Optional("fill", &Slider::fill)
        .Optional("knob", &Slider::knob)
        .Field("value", &Slider::value_)
        .Field("onValueChanged", &Slider::onValueChanged);
}

void Slider::OnCreate() {
    object().GetOrAddComponent<TouchArea>();
    ShowValue();
}

void Slider::SetValue(float value) {
    value = std::clamp(value, 0.f, 1.f);
    // The value is stored before listeners run, so one that sets the same value again ends here.
    if (std::exchange(value_, value) == value) return;
    ShowValue();
    onValueChanged();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    // Measured along the knob's own track, so that the knob stays under the finger.
    const Rect track = (knob ? knob->parent()->AddRect() : rect()).worldFrame();
    // On a track 200 wide from x = 100, a touch at 150 gives 0.25.
    if (track.width > 0) SetValue((event.position.x - track.x) / track.width);
}

void Slider::ShowValue() {
    if (fill) {
        fill->AddRect().anchorMin.x = 0;
        fill->rect()->anchorMax.x = value_;
    }
    if (knob) knob->AddRect().anchorMin.x = knob->AddRect().anchorMax.x = value_;
}

}  // namespace pintu
