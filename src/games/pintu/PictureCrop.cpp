/*
 * Trims the ends of an overlong picture equally: Apply asks Of which rectangle stays and renders
 * that part alone.
 */
#include "games/pintu/PictureCrop.h"

#include "app/media/TextureUtil.h"
#include "engine/core/Log.h"

namespace pintu {

Rect PictureCrop::Of(PixelSize picture) {
    // Each side is held to twice the other: 3000 x 1000 keeps 2000 x 1000 from x = 500, while 1500
    // x 1000 stays whole.
    const PixelSize kept = glm::min(picture, PixelSize(picture.y, picture.x) * kLongestRatio);
    return {static_cast<float>((picture.x - kept.x) / 2), static_cast<float>((picture.y - kept.y) / 2),
            static_cast<float>(kept.x), static_cast<float>(kept.y)};
}

TexturePtr PictureCrop::Apply(const TexturePtr& picture) {
    if (!picture) return nullptr;
    const Rect kept = Of(PixelSize(picture->size()));
    if (kept.size() == picture->size()) return picture;
    LOG_DEBUG("The picture of {} x {} is cut to {} x {}", picture->width(), picture->height(), kept.width, kept.height);
    return TextureUtil::RenderTexture2Texture2D(picture, kept, picture->format());
}

}  // namespace pintu
