/*
 * Shows one picture and reports a click on it, passing itself to the callback. Clicks arrive by
 * two routes that meet in OnClickItem: the handler registered by name in Describe, and the touches
 * of a UITouchEvent on the same object. UpdateItem can be called again to change the picture.
 */
#include "games/pintu/UIShapeBarItem.h"

#include "app/media/TextureUtil.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RawImage.h"
#include "uikit/touch/UITouchEvent.h"

namespace pintu {

PINTU_COMPONENT(UIShapeBarItem, UIView);

void UIShapeBarItem::Describe(Fields<UIShapeBarItem>& fields) {
    fields.Field("imageItem", &UIShapeBarItem::imageItem).Handler("OnClickItem", &UIShapeBarItem::OnClickItem);
}

void UIShapeBarItem::OnStart() {
    UIView::OnStart();
    if (auto* relay = object().GetComponent<UITouchEvent>()) {
        relay->callBackTouch = {*this, &UIShapeBarItem::OnUITouchEvent};
    }
}

void UIShapeBarItem::OnUITouchEvent(UITouchEvent& /*ev*/, const PointerEvent& /*eventData*/, int status) {
    LOG_DEBUG("Shape OnUITouchEvent  status ={}", status);
    if (status == UITouchEvent::STATUS_TOUCH_UP) OnClickItem();
}

void UIShapeBarItem::UpdateItem(const ItemInfo& info) {
    // Kept so that a receiver of the clicked cell can read which picture it stands for.
    infoItem = info;
    LOG_DEBUG("Shape UpdateItem  info.pic ={}", info.pic);
    TextureUtil::UpdateRawImageTexture(*imageItem, info.pic, false);
}

}  // namespace pintu
