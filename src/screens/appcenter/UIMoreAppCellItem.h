#pragma once

#include "app/ItemInfo.h"
#include "app/media/RemotePicture.h"
#include "uikit/collection/UICellItemBase.h"
#include "uikit/widget/UIViewLoading.h"

namespace pintu {

/// One app of the more-apps list: its picture, which flips in when it has arrived.
class UIMoreAppCellItem : public UICellItem<ItemInfo> {
public:
    static void Describe(Fields<UIMoreAppCellItem>& fields);
    void UpdateItem(const ItemInfo& app) override;

    Handle<RawImage> imageItem;
    Handle<UIViewLoading> viewLoading;

private:
    void OnPicture(TexturePtr picture);

    RemotePicture picture_;
};

}  // namespace pintu
