/*
 * Joins two pictures about their common middle: through a shader, pixel by pixel on the CPU, or
 * inside a photo's own buffer. For a photo, the public UnderPhoto scans the alpha to decide
 * whether a background is worth fetching, and the private one then blends and packs the bytes in a
 * single pass. The two texture merges leave their inputs alone and hand back a new texture when
 * both are given.
 */
#include "games/pintu/PintuUtil.h"

#include <cstring>

#include "app/media/TextureUtil.h"
#include "engine/core/Log.h"

namespace pintu {

TexturePtr PintuUtil::MergeTextureGPU(const TexturePtr& texBg, const TexturePtr& texFt) {
    if (!texBg || !texFt) return texBg ? texBg : texFt;
    // In whole numbers, so that the side which fits exactly cannot lose a pixel to rounding.
    const PixelSize back(texBg->size()), front(texFt->size());
    // The foreground is scaled once to the full height and once to the full width, and the smaller
    // result fits: 400 x 200 in 800 x 800 gives 1600 x 800 or 800 x 400, so 800 x 400, or half
    // extents of 0.5 and 0.25.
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

void PintuUtil::UnderPhoto(Bitmap& photo, const std::function<Bitmap()>& background) {
    // The alpha is looked up in every fourth byte, so a photo of another format is left as it is.
    if (photo.format != PixelFormat::RGBA32) return;
    bool isOpaque = true;
    for (size_t alpha = 3; alpha < photo.pixels.size() && isOpaque; alpha += 4) isOpaque = photo.pixels[alpha] == 255;
    // The empty bitmap is not sampled for an opaque photo, as the blend runs just where alpha is
    // below 255.
    const Bitmap behind = isOpaque ? Bitmap() : background();
    UnderPhoto(photo, behind);
}

void PintuUtil::UnderPhoto(Bitmap& photo, const Bitmap& background) {
    // The middle of the background in the photo's shape, read between its pixels as it is stretched to the photo.
    const PixelSize back(background.width, background.height), front(photo.width, photo.height);
    // Here the photo's shape is fitted into the background: for a 400 x 200 photo on 1000 x 1000
    // the middle 1000 x 500 is used, from y = 250 in steps of 2.5.
    const Vector2 covered =
        back.x > 0 && back.y > 0
            ? Vector2(glm::min(back, PixelSize(front.x * back.y / front.y, front.y * back.x / front.x)))
            : Vector2(0);
    const Vector2 corner = (Vector2(back) - covered) * 0.5f, step = covered / Vector2(front);
    const auto under = [&](int x, int y) {
        // Without a background of at least one pixel each way, white lies underneath.
        if (covered.x < 1 || covered.y < 1) return Vector3(1);
        // Pixel centres are matched, hence the two halves: with a step of 2.5 and no corner
        // offset, x = 0 reads at 0.75, three quarters of the way from column 0 to column 1.
        const Vector2 at = glm::clamp(corner + (Vector2(x, y) + 0.5f) * step - 0.5f, Vector2(0), Vector2(back - 1));
        const PixelSize low(at), high = glm::min(low + 1, back - 1);
        const Vector2 part = at - Vector2(low);
        const auto colour = [&](int px, int py) {
            const Color c = background.GetPixel(px, py);
            return Vector3(c.r, c.g, c.b);
        };
        return glm::mix(glm::mix(colour(low.x, low.y), colour(high.x, low.y), part.x),
                        glm::mix(colour(low.x, high.y), colour(high.x, high.y), part.x), part.y);
    };
    // Each pixel moves to where it stands in RGB, which is never after where it stood, so one buffer serves.
    uint8_t* to = photo.pixels.data();
    size_t clear = 0;
    for (int y = 0; y < photo.height; ++y) {
        for (int x = 0; x < photo.width; ++x, to += 3) {
            const uint8_t* from = &photo.pixels[(static_cast<size_t>(y) * photo.width + x) * 4];
            const uint8_t alpha = from[3];
            if (alpha == 255) {
                // Source and target can overlap, which memcpy forbids: pixel 1 moves from bytes 4
                // to 6 into bytes 3 to 5.
                std::memmove(to, from, 3);
                continue;
            }
            ++clear;
            const Vector3 colour = under(x, y);
            for (int part = 0; part < 3; ++part) {
                // The half rounds to the nearest value: 200 at alpha 51 over white gives (10200 +
                // 52020) / 255 = 244.
                to[part] = static_cast<uint8_t>((from[part] * alpha + colour[part] * 255 * (255 - alpha)) / 255 + 0.5f);
            }
        }
    }
    LOG_DEBUG("a photo of {} x {} has {} pixels that are not opaque", front.x, front.y, clear);
    photo.pixels.resize(static_cast<size_t>(photo.width) * photo.height * 3);
    photo.format = PixelFormat::RGB24;
}

TexturePtr PintuUtil::MergeTexture(const TexturePtr& texBg, const TexturePtr& texFt) {
    if (!texBg || !texFt) return texBg ? texBg : texFt;
    Bitmap merged = texBg->ReadPixels().Converted(PixelFormat::RGBA32);
    const Bitmap front = texFt->ReadPixels();
    for (int y = 0; y < merged.height; ++y) {
        for (int x = 0; x < merged.width; ++x) {
            const Color bg = merged.GetPixel(x, y);
            // Middle lies on middle: with a background 10 wide and a foreground 4 wide, columns 3
            // to 6 read columns 0 to 3.
            const Color fg =
                front.GetPixel(x - merged.width / 2 + front.width / 2, y - merged.height / 2 + front.height / 2);
            const Vector3 mixed = glm::mix(Vector3(bg.r, bg.g, bg.b), Vector3(fg.r, fg.g, fg.b), fg.a);
            merged.SetPixel(x, y, {mixed.r, mixed.g, mixed.b, bg.a});
        }
    }
    return Texture::Create(std::move(merged));
}

}  // namespace pintu
