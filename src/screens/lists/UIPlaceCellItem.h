#pragma once

#include "app/ItemInfo.h"
#include "uikit/collection/UICellItemBase.h"
#include "uikit/widget/UIImage.h"

namespace pintu {

/// A place's picture, with a badge when it plays an ad.
class UIPlaceCellItem : public UICellItem<ItemInfoPtr> {
public:
    static void Describe(Fields<UIPlaceCellItem>& fields);

    void UpdateItem(const ItemInfoPtr& place) override;

    Handle<UIImage> imageBg;
    Handle<UIImage> imageIcon;
};

}  // namespace pintu
