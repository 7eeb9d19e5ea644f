/*
 * Puts a texture into an Image, with borders where the image table has them, and resizes the view
 * to the picture unless keepSize is set. Creation and key lookups end in UpdateImage, which loads
 * through the texture cache. UpdateImageTexture takes a ready texture instead, and skips the cache
 * and the border.
 */
#include "uikit/widget/UIImage.h"

#include "app/Common.h"
#include "app/Device.h"
#include "app/FileUtil.h"
#include "app/ImageRes.h"
#include "app/TextureCache.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(UIImage, UIView);

void UIImage::Describe(Fields<UIImage>& fields) {
    fields.Field("image", &UIImage::image).Field("isCache", &UIImage::isCache).Field("keepSize", &UIImage::keepSize);
}

void UIImage::OnCreate() {
    image->color = GetKeyColor(image->color);
    const std::string& key = keyImageForOrientation();
    const std::string& fallback = Device::main().isLandscape() ? keyImageH2 : keyImage2;
    // The second key is used only when it is set and the first key's file does not exist; without
    // a second key the first is tried regardless.
    const bool isMissing = !Common::isBlankString(fallback) && !FileUtil::FileIsExist(GetImageOfKey(key));
    UpdateImageByKey(isMissing ? fallback : key);
}

void UIImage::UpdateImage(const std::string& pic, const std::string& key) {
    if (Common::isBlankString(pic)) return;
    const std::string& borderKey = Common::isBlankString(key) ? keyImage : key;
    const bool hasBorder = !Common::isBlankString(borderKey) && ImageRes::main().IsHasBoard(borderKey);
    const TexturePtr picture = TextureCache::main().Load(pic, isCache);
    // A failed load leaves the former picture and size in place.
    if (!picture) return;
    image->sprite = {picture, hasBorder ? ImageRes::main().GetImageBoard(borderKey) : Vector4(0)};
    LOG_DEBUG("UpdateImage pic={} isBoard={} key={} width={}", pic, hasBorder, borderKey, picture->width());
    if (!keepSize) ResizeKeepingCorners(picture->size());
    LayOut();
}

void UIImage::UpdateImageTexture(const TexturePtr& tex) {
    texture = tex;
    image->sprite = {tex};
    if (tex && !keepSize) ResizeKeepingCorners(tex->size());
}

}  // namespace pintu
