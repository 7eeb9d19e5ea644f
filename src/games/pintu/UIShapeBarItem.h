#pragma once

#include "app/ItemInfo.h"
#include "engine/core/Callback.h"
#include "uikit/UIView.h"

namespace pintu {

class RawImage;
class UITouchEvent;
struct PointerEvent;

/// One tab shape to choose from.
class UIShapeBarItem : public UIView {
public:
    static void Describe(Fields<UIShapeBarItem>& fields);

    void UpdateItem(const ItemInfo& info);
    void OnClickItem() { callBackDidClick(*this); }
    /// A cell whose template relays its touches in place of a button reports the release as its click.
    void OnUITouchEvent(UITouchEvent& ev, const PointerEvent& eventData, int status);

    Handle<RawImage> imageItem;
    /// Its `pic` is the shape's picture.
    ItemInfo infoItem;
    Callback<UIShapeBarItem&> callBackDidClick;

protected:
    void OnStart() override;
};

}  // namespace pintu
