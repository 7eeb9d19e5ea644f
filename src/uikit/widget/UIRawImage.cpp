/*
 * Loads a picture into a RawImage and sizes the view to it unless keepSize is set. A blank path
 * changes nothing, while a load that returns null clears the picture and still lays out.
 */
#include "uikit/widget/UIRawImage.h"

#include "app/Common.h"
#include "app/TextureCache.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(UIRawImage, UIView);

void UIRawImage::Describe(Fields<UIRawImage>& fields) {
    fields.Field("image", &UIRawImage::image).Field("keepSize", &UIRawImage::keepSize);
}

void UIRawImage::UpdateImage(const std::string& pic) {
    if (Common::isBlankString(pic)) return;
    image->texture = TextureCache::main().Load(pic);
    if (image->texture && !keepSize) ResizeKeepingCorners(image->texture->size());
    LayOut();
}

}  // namespace pintu
