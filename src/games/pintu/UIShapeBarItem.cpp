#include "games/pintu/UIShapeBarItem.h"

#include "app/media/TextureUtil.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RawImage.h"

namespace pintu {

PINTU_COMPONENT(UIShapeBarItem, UIView);

void UIShapeBarItem::Describe(Fields<UIShapeBarItem>& fields) {
    fields.Field("imageItem", &UIShapeBarItem::imageItem).Handler("OnClickItem", &UIShapeBarItem::OnClickItem);
}

void UIShapeBarItem::UpdateItem(const ItemInfo& info) {
    infoItem = info;
    LOG_DEBUG("Shape UpdateItem  info.pic ={}", info.pic);
    TextureUtil::UpdateRawImageTexture(*imageItem, info.pic, false);
}

}  // namespace pintu
