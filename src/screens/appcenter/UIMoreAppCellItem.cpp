/*
 * Shows one app's picture in a list cell, with a loading view until the picture arrives.
 */
#include "screens/appcenter/UIMoreAppCellItem.h"

#include "engine/scene/Fields.h"
#include "uikit/action/AnimateCommon.h"

namespace pintu {
namespace {

constexpr int kLargestPicture = 1024;
constexpr float kFlipSeconds = 0.15f;

}  // namespace

PINTU_COMPONENT(UIMoreAppCellItem, UICellItemBase);

void UIMoreAppCellItem::Describe(Fields<UIMoreAppCellItem>& fields) {
    fields.Field("imageItem", &UIMoreAppCellItem::imageItem).Field("viewLoading", &UIMoreAppCellItem::viewLoading);
}

void UIMoreAppCellItem::UpdateItem(const ItemInfo& app) {
    // The texture is tested too: after a failed load it is still null, so the same address is
    // tried again.
    if (imageItem->texture && picture_.url() == app.pic) return;
    // Otherwise a reused cell would show the previous app's picture meanwhile.
    imageItem->texture = nullptr;
    picture_.Load(app.pic, {*this, &UIMoreAppCellItem::OnPicture}, kLargestPicture);
    viewLoading->Show(!picture_.isReadFromCatch());
}

void UIMoreAppCellItem::OnPicture(TexturePtr picture) {
    // On failure the cell stays without a picture.
    if (!picture) return;
    imageItem->texture = std::move(picture);
    viewLoading->Show(false);
    if (AnimateCommon* animate = AnimateCommon::main())
        animate->RunFlipH(imageItem->object(), imageItem->object(), kFlipSeconds);
}

}  // namespace pintu
