#pragma once

#include "app/ItemInfo.h"
#include "uikit/collection/UICellItemBase.h"

namespace pintu {

class UIImage;

/// A picture level in the level list: its thumbnail. Picture levels are never locked.
class UIGuankaCellItemPintu : public UICellItem<ItemInfoPtr> {
public:
    static void Describe(Fields<UIGuankaCellItemPintu>& fields);

    void UpdateItem(const ItemInfoPtr& level) override;

    Handle<UIImage> imageBg;
};

}  // namespace pintu
