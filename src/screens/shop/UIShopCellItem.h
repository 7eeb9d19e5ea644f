#pragma once

#include "app/ItemInfo.h"
#include "uikit/collection/UICellItemBase.h"
#include "uikit/widget/UIImage.h"
#include "uikit/widget/UIText.h"

namespace pintu {

/// One way to earn coins.
struct ShopItemInfo : ItemInfo {
    int gold = 0;
};

/// One row of the shop; all of it takes the tap.
class UIShopCellItem : public UICellItem<ShopItemInfo> {
public:
    static void Describe(Fields<UIShopCellItem>& fields);

    void UpdateItem(const ShopItemInfo& info) override;
    void SetDisable(bool disable);

    Handle<UIImage> imageBg;
    Handle<UIImage> imageIcon;
    Handle<UIText> textTitle;
    bool isDisable = false;
    Color colorDisable{0.4f, 0.4f, 0.4f, 1};
};

}  // namespace pintu
