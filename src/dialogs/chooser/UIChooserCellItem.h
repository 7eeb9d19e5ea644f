#pragma once

#include "app/ItemInfo.h"
#include "uikit/collection/UICellItemBase.h"
#include "uikit/widget/UIImage.h"
#include "uikit/widget/UIText.h"

namespace pintu {

/// A share target or a store: its icon above its name.
class UIChooserCellItem : public UICellItem<ItemInfo> {
public:
    static void Describe(Fields<UIChooserCellItem>& fields);
    void UpdateItem(const ItemInfo& info) override;

    Handle<UIImage> imageItem;
    Handle<UIText> textItem;
};

class UIShareCellItem : public UIChooserCellItem {};
class UICommentCellItem : public UIChooserCellItem {};

}  // namespace pintu
