/*
 * Turns raw presses and releases into statuses for one handler, filtering releases that follow
 * each other too quickly.
 */
#include "uikit/touch/UITouchEvent.h"

#include <utility>

#include "app/Common.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(UITouchEvent, Component);
PINTU_COMPONENT(UITouchEventWithMove, UITouchEvent);

void UITouchEvent::Describe(Fields<UITouchEvent>& fields) {
    fields.Field("enableLongPress", &UITouchEvent::enableLongPress)
        .Field("index", &UITouchEvent::index)
        .Field("timeTouchMin", &UITouchEvent::timeTouchMin);
}

void UITouchEvent::OnPointerDown(const PointerEvent& event) {
    // With no handler the press is not noted, so its release cannot become a click.
    if (!callBackTouch) return;
    isTouchDown = true;
    tickPress_ = Common::GetCurrentTimeMs();
    callBackTouch(*this, event, STATUS_TOUCH_DOWN);
}

void UITouchEvent::OnPointerUp(const PointerEvent& event) {
    // A touch that a list took over to scroll ends here too, but it chose nothing.
    const bool isPress = std::exchange(isTouchDown, false) && !event.isCancelled;
    if (IsFilterTouch()) return;
    // A hold must exceed 2000 ms; it then replaces both the release and the click. At exactly 2000
    // ms it still counts as a click.
    if (isPress && enableLongPress && Common::GetCurrentTimeMs() - tickPress_ > Time_LongPress * 1000) {
        return callBackTouch(*this, event, STATUS_LongPress);
    }
    callBackTouch(*this, event, STATUS_TOUCH_UP);
    // The handler may have destroyed this object during the release, hence the check before the
    // click.
    if (isPress && isAlive()) callBackTouch(*this, event, STATUS_Click);
}

bool UITouchEvent::IsFilterTouch() {
    timeFilter_.timeMin = timeTouchMin;
    return timeFilter_.IsFilter();
}

}  // namespace pintu
