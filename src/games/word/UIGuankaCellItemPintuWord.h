#pragma once

#include "app/ItemInfo.h"
#include "uikit/collection/UICellItemBase.h"

namespace pintu {

class UIImage;
class UIText;

/// A character in the level list. It opens once the level before it is finished, and shows a lock until then.
class UIGuankaCellItemPintuWord : public UICellItem<ItemInfoPtr> {
public:
    static void Describe(Fields<UIGuankaCellItemPintuWord>& fields);

    void UpdateItem(const ItemInfoPtr& level) override;
    bool IsLock() const override;

    Handle<UIText> textTitle;
    /// Behind the character: a starred tile once it is finished, the practice grid before.
    Handle<UIImage> imageBg;
    /// The lock.
    Handle<UIImage> imageWord;
};

}  // namespace pintu
