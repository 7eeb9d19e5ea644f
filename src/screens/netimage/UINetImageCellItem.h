#pragma once

#include "app/media/RemotePicture.h"
#include "engine/time/Task.h"
#include "platform/netimage/NetImageParseBase.h"
#include "uikit/collection/UICellItemBase.h"
#include "uikit/widget/UIImage.h"
#include "uikit/widget/UIText.h"
#include "uikit/widget/UIViewLoading.h"

namespace pintu {

/// A tile of the net-picture screens: a category's name or a downloaded picture, as its `tagValue` says.
class UINetImageCellItem : public UICellItem<ImageItemInfo> {
public:
    static constexpr int TAG_IMAGE_SORT = 0;
    static constexpr int TAG_IMAGE_LIST = 1;

    static void Describe(Fields<UINetImageCellItem>& fields);
    void UpdateItem(const ImageItemInfo& info) override;

    /// Two more ways to show a picture, both in the next frame: from raw pixels, and from PNG or JPEG bytes.
    void ActionFinish(Bytes pixels, int w, int h);
    Task<> OnUpdateItemImageEnumerator(Bytes data);

    Handle<UIImage> imagePic;
    Handle<UIText> textTitle;
    /// The mount of the picture, shown while one is on its way or there.
    Handle<Object> objCard;
    Handle<RawImage> rawImagePic;
    Handle<UIViewLoading> viewLoading;

private:
    void ShowCategory(const std::string& title);
    void StartParsePic(const std::string& pic);
    void OnPicture(TexturePtr picture);

    RemotePicture picture_;
};

}  // namespace pintu
