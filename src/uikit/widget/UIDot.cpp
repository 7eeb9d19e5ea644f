/*
 * Shows one page dot in its marked or unmarked picture; the caller passes the state and none is
 * kept here.
 */
#include "uikit/widget/UIDot.h"

#include "app/media/TextureUtil.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(UIDot, UIView);

void UIDot::Describe(Fields<UIDot>& fields) {
    fields.Field("image", &UIDot::image);
}

void UIDot::UpdateItem(bool isSel) {
    TextureUtil::UpdateImageTexture(*image, isSel ? IMAGE_DOT_SEL : IMAGE_DOT_UNSEL, false);
}

}  // namespace pintu
