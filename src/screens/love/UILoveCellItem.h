#pragma once

#include "games/word/WordItemInfo.h"
#include "uikit/collection/UICellItemBase.h"
#include "uikit/widget/UIText.h"

namespace pintu {

/// One favourite character with its reading, or its stroke count where the dictionary lacks it, and a button that
/// deletes it.
class UILoveCellItem : public UICellItem<ItemInfoPtr> {
public:
    static void Describe(Fields<UILoveCellItem>& fields);

    /// Completes the favourite from the dictionary, and shows it.
    void UpdateItem(const ItemInfoPtr& favourite) override;
    void OnClickBtnDelete() { callbackClickDelete(*this); }

    Handle<UIText> textTitle, textPinyin;
    WordItemInfoPtr infoItem;
    Callback<UILoveCellItem&> callbackClickDelete;
};

}  // namespace pintu
