#include "dialogs/chooser/UIChooserCellItem.h"

#include "app/AppRes.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(UIChooserCellItem, UICellItemBase);
PINTU_COMPONENT(UIShareCellItem, UIChooserCellItem);
PINTU_COMPONENT(UICommentCellItem, UIChooserCellItem);

void UIChooserCellItem::Describe(Fields<UIChooserCellItem>& fields) {
    fields.Field("imageItem", &UIChooserCellItem::imageItem).Field("textItem", &UIChooserCellItem::textItem);
}

void UIChooserCellItem::UpdateItem(const ItemInfo& info) {
    textItem->SetText(info.title);
    textItem->SetColor(AppRes::colorTitle);
    // The template's picture stands in for a missing icon, also in a cell that showed another one before.
    imageItem->UpdateImageByKey(imageItem->keyImage);
    imageItem->UpdateImage(info.pic);
}

}  // namespace pintu
