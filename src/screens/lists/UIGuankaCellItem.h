#pragma once

#include "app/ItemInfo.h"
#include "uikit/collection/UICellItemBase.h"
#include "uikit/widget/UIImage.h"
#include "uikit/widget/UIText.h"

namespace pintu {

/// The level cell of an edition that has none of its own: a number once finished, a play mark for the next level, and a
/// lock beyond that.
class UIGuankaCellItem : public UICellItem<ItemInfoPtr> {
public:
    static void Describe(Fields<UIGuankaCellItem>& fields);

    void UpdateItem(const ItemInfoPtr& level) override;
    bool IsLock() const override;

    Handle<UIText> textTitle;
    Handle<UIImage> imageBg;
};

}  // namespace pintu
