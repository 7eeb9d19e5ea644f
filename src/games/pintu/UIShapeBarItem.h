#pragma once

#include "app/ItemInfo.h"
#include "engine/core/Callback.h"
#include "uikit/UIView.h"

namespace pintu {

class RawImage;

/// One tab shape to choose from.
class UIShapeBarItem : public UIView {
public:
    static void Describe(Fields<UIShapeBarItem>& fields);

    void UpdateItem(const ItemInfo& info);
    void OnClickItem() { callBackDidClick(*this); }

    Handle<RawImage> imageItem;
    /// Its `pic` is the shape's picture.
    ItemInfo infoItem;
    Callback<UIShapeBarItem&> callBackDidClick;
};

}  // namespace pintu
