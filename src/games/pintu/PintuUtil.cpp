#include "games/pintu/PintuUtil.h"

#include "app/media/TextureUtil.h"
#include "engine/core/Log.h"

namespace pintu {

TexturePtr PintuUtil::MergeTextureGPU(const TexturePtr& texBg, const TexturePtr& texFt) {
    if (!texBg || !texFt) return texBg ? texBg : texFt;
    // In whole numbers, so that the side which fits exactly cannot lose a pixel to rounding.
    const PixelSize back(texBg->size()), front(texFt->size());
    const PixelSize fitted = glm::min(back, PixelSize(front.x * back.y / front.y, front.y * back.x / front.x));
    const Vector2 halfExtent = Vector2(fitted) * 0.5f / texBg->size();
    LOG_DEBUG("scale:brush_w={} brush_h={}", halfExtent.x, halfExtent.y);

    Material material("Custom/ImageConvert");
    material.SetTexture("_Brush", texFt);
    material.SetFloat("_BrushW", halfExtent.x);
    material.SetFloat("_BrushH", halfExtent.y);
    material.SetVector("_PaintUV", {0.5f, 0.5f, 0, 0});
    return TextureUtil::Filter(texBg, material);
}

TexturePtr PintuUtil::MergeTexture(const TexturePtr& texBg, const TexturePtr& texFt) {
    if (!texBg || !texFt) return texBg ? texBg : texFt;
    Bitmap merged = texBg->ReadPixels().Converted(PixelFormat::RGBA32);
    const Bitmap front = texFt->ReadPixels();
    for (int y = 0; y < merged.height; ++y) {
        for (int x = 0; x < merged.width; ++x) {
            const Color bg = merged.GetPixel(x, y);
            const Color fg =
                front.GetPixel(x - merged.width / 2 + front.width / 2, y - merged.height / 2 + front.height / 2);
            const Vector3 mixed = glm::mix(Vector3(bg.r, bg.g, bg.b), Vector3(fg.r, fg.g, fg.b), fg.a);
            merged.SetPixel(x, y, {mixed.r, mixed.g, mixed.b, bg.a});
        }
    }
    return Texture::Create(std::move(merged));
}

}  // namespace pintu
