#pragma once

#include "engine/core/Callback.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "uikit/touch/TimeFilter.h"

namespace pintu {

/// Passes presses, releases, clicks and long presses on its object to one handler.
class UITouchEvent : public Component, public PressReceiver {
public:
    enum Status { STATUS_TOUCH_DOWN, STATUS_TOUCH_MOVE, STATUS_TOUCH_UP, STATUS_Click, STATUS_LongPress };
    static constexpr float Time_LongPress = 2;

    static void Describe(Fields<UITouchEvent>& fields);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool IsFilterTouch();

    Callback<UITouchEvent&, const PointerEvent&, int> callBackTouch;
    bool enableLongPress = false;
    bool isTouchDown = false;
    /// For the owner's use.
    int index = 0;
    /// Releases closer together than this many seconds are dropped.
    float timeTouchMin = -1;

private:
    int64_t tickPress_ = 0;
    TimeFilter timeFilter_;
};

/// Passes on every step of a drag as well.
class UITouchEventWithMove : public UITouchEvent, public DragReceiver {
public:
    void OnDrag(const PointerEvent& event) override { callBackTouch(*this, event, STATUS_TOUCH_MOVE); }
};

}  // namespace pintu
