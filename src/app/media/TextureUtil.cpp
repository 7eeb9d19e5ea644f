/*
 * Reads textures back into bitmaps, changes them on the CPU and makes new textures of the result,
 * or draws them through a material on the GPU. The cutting functions end in the rectangle form of
 * RenderTexture2Texture2D, and format changes go through CreateAs. The view functions come in
 * pairs: the form that takes a path asks the texture cache and passes the result to the form that
 * takes a texture. That form ignores a null texture, so a failed load or a cache miss leaves the
 * view as it was.
 */
#include "app/media/TextureUtil.h"

#include <algorithm>

#include "app/TextureCache.h"
#include "app/media/LoadTexture.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/storage/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace pintu {
namespace {

// Both sides must lie between 1 and kLargestSide. Callers test this before they read pixels back,
// so a bad size costs one logged error and gives no texture.
bool IsTextureSize(PixelSize size) {
    if (std::min(size.x, size.y) >= 1 && std::max(size.x, size.y) <= Bitmap::kLargestSide) return true;
    LOG_ERROR("A texture cannot be {} x {}", size.x, size.y);
    return false;
}

// The bitmap is taken by value so that one already in the wanted format can be moved on without
// copying its pixels.
TexturePtr CreateAs(Bitmap bitmap, PixelFormat format) {
    return Texture::Create(bitmap.format == format ? std::move(bitmap) : bitmap.Converted(format));
}

// Asks IsInCache first, so Load is reached just for pictures the cache already holds; null means a
// miss.
TexturePtr Cached(const std::string& url) {
    return TextureCache::main().IsInCache(url) ? TextureCache::main().Load(url) : nullptr;
}

void TakeSize(UiRect& rect, const Texture& tex) {
    if (rect.isCenterAnchored()) rect.sizeDelta = tex.size();
    LOG_DEBUG("rctranOrigin rctran.offsetMin={} rctran.offsetMax={}", ToString(rect.offsetMin()),
              ToString(rect.offsetMax()));
}

}  // namespace

Sprite TextureUtil::CreateSpriteFromResource(const std::string& file, Vector4 border) {
    return CreateSpriteFromTex(LoadTexture::LoadFromResource(file), border);
}

Sprite TextureUtil::CreateSpriteFromAsset(const std::string& file) {
    return CreateSpriteFromTex(LoadTexture::LoadFromAsset(file));
}

TexturePtr TextureUtil::RenderTexture2Texture2D(const TexturePtr& rt, PixelFormat format) {
    return rt ? CreateAs(rt->ReadPixels(), format) : nullptr;
}

TexturePtr TextureUtil::RenderTexture2Texture2D(const TexturePtr& rt, const Rect& rect, PixelFormat format) {
    const PixelSize corner(rect.min()), size(rect.size());
    if (!rt || !IsTextureSize(size)) return nullptr;
    return CreateAs(rt->ReadPixels().Cropped(corner.x, corner.y, size.x, size.y), format);
}

TexturePtr TextureUtil::Filter(const TexturePtr& tex, const Material& material) {
    // Tested before the size is read for the target. RoundRectTexture relies on this and passes
    // its texture on unchecked.
    if (!tex) return nullptr;
    // A target is a texture like any other, so nothing needs to be read back.
    const TexturePtr target = Texture::CreateTarget(tex->width(), tex->height());
    Renderer::main().Blit(tex, target, &material);
    return target;
}

TexturePtr TextureUtil::ConvertSize(const TexturePtr& tex, int width, int height, PixelFormat format) {
    if (!tex || !IsTextureSize({width, height})) return nullptr;
    return CreateAs(tex->ReadPixels().Resized(width, height), format);
}

TexturePtr TextureUtil::GetSubTexture(const TexturePtr& tex, Rect rc, bool flipY) {
    // Turns a distance from the top into one from the bottom: in a texture 100 high, y 10 with
    // height 30 becomes 100 - 10 - 30 = 60. The rectangle is a copy, so the caller's stays as it
    // was.
    if (tex && flipY) rc.y = tex->size().y - rc.y - rc.height;
    return RenderTexture2Texture2D(tex, rc);
}

TexturePtr TextureUtil::GetSubRenderTexture(const TexturePtr& rt, const Rect& rc, bool flipY) {
    LOG_DEBUG("GetSubRenderTexture rc={}", ToString(rc));
    return GetSubTexture(rt, rc, flipY);
}

TexturePtr TextureUtil::RoundRectTexture(const TexturePtr& tex, float value) {
    Material material("Custom/RoundRect");
    material.SetFloat("_RADIUSBUCE", value);
    return Filter(tex, material);
}

TexturePtr TextureUtil::ConvertJpg2AlphaPng(const TexturePtr& tex) {
    if (!tex) return nullptr;
    Bitmap bitmap = tex->ReadPixels().Converted(PixelFormat::RGBA32);
    // Alpha is the fourth byte of an RGBA32 pixel, so the loop writes bytes 3, 7, 11 and so on.
    // The conversion above must come first, or the step of four would hit colour bytes.
    for (size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) bitmap.pixels[alpha] = 255;
    return Texture::Create(std::move(bitmap));
}

Rect TextureUtil::GetRectNotAlpha(const TexturePtr& tex) {
    if (!tex) return {};
    const Bitmap bitmap = tex->ReadPixels();
    // The start values lie beyond the picture on opposite sides, so the first pixel that counts
    // replaces both. If none does, greatest keeps its -1, which the return below takes as the sign
    // for an empty rectangle.
    PixelSize least(bitmap.width, bitmap.height), greatest(-1);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.GetPixel(x, y).a < 1) continue;
            least = glm::min(least, {x, y});
            greatest = glm::max(greatest, {x, y});
        }
    }
    LOG_DEBUG("tex.width={} fillXLeft={} fillXRight={}", bitmap.width, least.x, greatest.x);
    // The far corner is the last pixel's own coordinate, not one past it: opaque columns 2 to 5
    // give corners at x 2 and x 5. A single opaque pixel therefore has both corners in the same
    // place.
    return greatest.x < 0 ? Rect() : Rect::FromCorners(least, greatest);
}

TexturePtr TextureUtil::GetTextureOfScreen() {
    return CreateAs(Renderer::main().CaptureScreen(), PixelFormat::RGBA32);
}

bool TextureUtil::SaveScreen(const std::string& filepath) {
    return files::WriteAtomically(filepath, EncodePng(Renderer::main().CaptureScreen()));
}

bool TextureUtil::SaveTextureToFile(const TexturePtr& tex, const std::string& filepath) {
    Bytes encoded;
    // A null texture leaves the bytes empty, and so falls into the same error as an encoder that
    // gives nothing. The comparison is case-sensitive, so "a.JPG" is written as PNG.
    if (tex) encoded = filepath.ends_with(".jpg") ? EncodeJpeg(tex->ReadPixels()) : EncodePng(tex->ReadPixels());
    if (!encoded.empty()) return files::WriteAtomically(filepath, encoded);
    LOG_ERROR("There is no picture to save as {}", filepath);
    return false;
}

void TextureUtil::UpdateSpriteTexture(Object& obj, const TexturePtr& tex) {
    auto* renderer = obj.GetComponent<SpriteRenderer>();
    // Without a SpriteRenderer on the object, or without a texture, the old sprite stays;
    // UpdateSpriteTextureWeb counts on that for a cache miss.
    if (renderer && tex) renderer->sprite = CreateSpriteFromTex(tex);
}

void TextureUtil::UpdateSpriteTexture(Object& obj, const std::string& filepath) {
    UpdateSpriteTexture(obj, TextureCache::main().Load(filepath));
}

void TextureUtil::UpdateImageTexture(Image& image, const TexturePtr& tex, bool isUpdateSize, Vector4 border) {
    if (!tex) return;
    image.sprite = CreateSpriteFromTex(tex, border);
    if (isUpdateSize) TakeSize(image.rect(), *tex);
}

void TextureUtil::UpdateImageTexture(Image& image, const std::string& filepath, bool isUpdateSize, Vector4 border) {
    UpdateImageTexture(image, TextureCache::main().Load(filepath), isUpdateSize, border);
}

void TextureUtil::UpdateButtonTexture(Button& btn, const TexturePtr& tex, bool isUpdateSize, Vector4 border) {
    const auto images = btn.object().GetComponentsInChildren<Image>();
    // The first image found takes the picture, and further ones are left alone. A button without
    // an image is no error.
    if (!images.empty()) UpdateImageTexture(*images.front(), tex, isUpdateSize, border);
}

void TextureUtil::UpdateButtonTexture(Button& btn, const std::string& filepath, bool isUpdateSize, Vector4 border) {
    UpdateButtonTexture(btn, TextureCache::main().Load(filepath), isUpdateSize, border);
}

void TextureUtil::UpdateRawImageTexture(RawImage& image, const TexturePtr& tex, bool isUpdateSize) {
    if (!tex) return;
    image.texture = tex;
    if (isUpdateSize) TakeSize(image.rect(), *tex);
}

void TextureUtil::UpdateRawImageTexture(RawImage& image, const std::string& filepath, bool isUpdateSize) {
    UpdateRawImageTexture(image, TextureCache::main().Load(filepath), isUpdateSize);
}

// The answer tells the caller whether anything was shown: null means the picture is not cached and
// has to be fetched some other way.
TexturePtr TextureUtil::UpdateSpriteTextureWeb(Object& obj, const std::string& url) {
    const TexturePtr tex = Cached(url);
    UpdateSpriteTexture(obj, tex);
    return tex;
}

TexturePtr TextureUtil::UpdateImageTextureWeb(Image& image, const std::string& url, bool isAutoUpdate) {
    const TexturePtr tex = Cached(url);
    // With isAutoUpdate off this is a mere cache lookup and the image is not touched. The view's
    // size is kept in either case.
    if (isAutoUpdate) UpdateImageTexture(image, tex, false);
    return tex;
}

}  // namespace pintu
