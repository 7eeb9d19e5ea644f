#pragma once

#include "uikit/touch/UITouchEvent.h"
#include "uikit/widget/UIImage.h"

namespace pintu {

/// A progress bar, which with its knob is a slider.
class UIProgress : public UIView {
public:
    enum class Type { SLIDER, NO_SLIDER };

    static void Describe(Fields<UIProgress>& fields);

    /// From 0 to 100.
    float percent() const { return percent_; }
    void SetPercent(float percent);
    Type type() const { return type_; }
    void SetType(Type type);
    void LayOut() override;

    Handle<UIImage> imageBg;
    /// The fill; it carries a LayOutSize.
    Handle<UIImage> imageFt;
    Handle<UIImage> imageSlider;
    /// The user dragged the value.
    Callback<UIProgress&> callBackProgress;

protected:
    void OnCreate() override;

private:
    void OnTouchEvent(UITouchEvent& relay, const PointerEvent& event, int status);

    float percent_ = 0;
    Type type_ = Type::SLIDER;
};

}  // namespace pintu
