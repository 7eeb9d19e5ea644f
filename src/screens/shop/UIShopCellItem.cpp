/*
 * Fills a shop row from its record and can grey out its title.
 */
#include "screens/shop/UIShopCellItem.h"

#include "dialogs/UIListScreen.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(UIShopCellItem, UICellItemBase);

void UIShopCellItem::Describe(Fields<UIShopCellItem>& fields) {
    fields.Field("imageBg", &UIShopCellItem::imageBg)
        .Field("imageIcon", &UIShopCellItem::imageIcon)
        .Field("textTitle", &UIShopCellItem::textTitle);
}

void UIShopCellItem::UpdateItem(const ShopItemInfo& info) {
    textTitle->SetText(info.title);
    imageIcon->UpdateImageByKey(info.icon);
    // The background depends on the row's index, which must be set before this runs.
    imageBg->UpdateImageByKey(UIListScreen::RowBackground(index));
}

// Keeps the flag and dims the title; the tap itself is not blocked here.
void UIShopCellItem::SetDisable(bool disable) {
    isDisable = disable;
    textTitle->SetColor(disable ? colorDisable : Color::White());
}

}  // namespace pintu
