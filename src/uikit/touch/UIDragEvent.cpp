/*
 * Moves an object by the finger's way since the press, either from pointer events directly or from
 * the statuses that OnUIDragEvent translates. The press must come first, because it records both
 * starting points.
 */
#include "uikit/touch/UIDragEvent.h"

#include "app/Common.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "uikit/touch/UITouchEvent.h"

namespace pintu {

PINTU_COMPONENT(UIDragEvent, UIView);

void UIDragEvent::Describe(Fields<UIDragEvent>& fields) {
    fields.Field("enableDrag", &UIDragEvent::enableDrag);
}

void UIDragEvent::OnUIDragEvent(const PointerEvent& event, int status) {
    if (status == UITouchEvent::STATUS_TOUCH_DOWN) OnPointerDown(event);
    if (status == UITouchEvent::STATUS_TOUCH_MOVE) OnDrag(event);
    if (status == UITouchEvent::STATUS_TOUCH_UP) OnPointerUp(event);
}

void UIDragEvent::OnPointerDown(const PointerEvent& /*event*/) {
    LOG_DEBUG("UIDragEvent OnPointerDown");
    if (!enableDrag || !mainCam()) return;
    posInPutDown = Common::GetInputPositionWorld(*mainCam());
    posDown = object().position();
}

void UIDragEvent::OnDrag(const PointerEvent& /*event*/) {
    if (!enableDrag || !mainCam()) return;
    // The way is measured from the press, not from the last step, so no error adds up. Pressed at
    // x 2 and now at 5, an object that stood at 1 goes to 4; its z stays.
    const Vector2 way = Common::GetInputPositionWorld(*mainCam()) - posInPutDown;
    object().SetPosition(posDown + Vector3(way, 0));
}

}  // namespace pintu
