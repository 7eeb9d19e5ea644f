#pragma once

#include "app/ItemInfo.h"
#include "uikit/collection/UICellItemBase.h"
#include "uikit/widget/UIImage.h"
#include "uikit/widget/UIText.h"

namespace pintu {

/// One language, by its own name; the record's tag is its number.
class UILanguageCellItem : public UICellItem<ItemInfo> {
public:
    static void Describe(Fields<UILanguageCellItem>& fields);
    void UpdateItem(const ItemInfo& info) override;

    Handle<UIText> textTitle;
    Handle<UIImage> imageBg;
    /// Marks the language in use.
    Handle<Object> imageCurrent;
};

}  // namespace pintu
