#include "screens/lists/UIPlaceCellItem.h"

#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(UIPlaceCellItem, UICellItemBase);

void UIPlaceCellItem::Describe(Fields<UIPlaceCellItem>& fields) {
    fields.Field("imageBg", &UIPlaceCellItem::imageBg).Field("imageIcon", &UIPlaceCellItem::imageIcon);
}

void UIPlaceCellItem::UpdateItem(const ItemInfoPtr& place) {
    // First the template's picture, so that a reused cell never shows another place when this one's is missing.
    imageBg->UpdateImageByKey(imageBg->keyImage);
    imageBg->UpdateImage(place->pic);
    imageIcon->object().SetActive(place->isAd);
}

}  // namespace pintu
