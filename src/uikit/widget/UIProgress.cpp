/*
 * Keeps a percentage and draws it as the width of a fill and the position of a knob. A drag goes
 * through OnTouchEvent into SetPercent and then to callBackProgress, while a call to SetPercent
 * from code reports nothing.
 */
#include "uikit/widget/UIProgress.h"

#include "engine/scene/Fields.h"
#include "uikit/layout/LayOutSize.h"

namespace pintu {

PINTU_COMPONENT(UIProgress, UIView);

void UIProgress::Describe(Fields<UIProgress>& fields) {
    fields.Field("imageBg", &UIProgress::imageBg)
        .Field("imageFt", &UIProgress::imageFt)
        .Field("imageSlider", &UIProgress::imageSlider)
        .Field("percent", &UIProgress::percent_)
        .Enum("type", &UIProgress::type_, {"SLIDER", "NO_SLIDER"});
}

void UIProgress::OnCreate() {
    object().AddComponent<UITouchEventWithMove>().callBackTouch = {*this, &UIProgress::OnTouchEvent};
    SetType(type_);
    SetPercent(percent_);
}

void UIProgress::SetPercent(float percent) {
    // The comparison is false for NaN too, so NaN becomes 0 just as a negative value does.
    percent_ = percent > 0 ? std::min(percent, 100.f) : 0;
    if (auto* fill = imageFt->object().GetComponent<LayOutSize>()) fill->ratioW = percent_ / 100;
    LayOut();
}

void UIProgress::SetType(Type type) {
    type_ = type;
    imageSlider->object().SetActive(type == Type::SLIDER);
}

void UIProgress::LayOut() {
    UIView::LayOut();
    const Rect bar = frame();
    const float halfKnob = imageSlider->GetBoundSize().x / 2;
    // Keeps the knob inside the bar: with a bar 200 wide and a knob 20 wide, 0 percent gives 10,
    // 50 gives 100 and 100 gives 190.
    const float x = std::max(std::min(bar.width * percent_ / 100, bar.width - halfKnob), halfKnob);
    Object& knob = imageSlider->object();
    knob.SetLocalPosition({bar.x + x, knob.localPosition().y, 0});
}

void UIProgress::OnTouchEvent(UITouchEvent& /*relay*/, const PointerEvent& event, int status) {
    const Rect bar = frame();
    // A bar without width would make the division below divide by zero.
    if (status != UITouchEvent::STATUS_TOUCH_MOVE || bar.empty()) return;
    SetPercent((object().WorldToLocal({event.position, 0}).x - bar.x) * 100 / bar.width);
    callBackProgress(*this);
}

}  // namespace pintu
