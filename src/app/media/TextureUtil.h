#pragma once

#include <string>

#include "engine/render/Material.h"

namespace pintu {

class Button;
class Image;
class Object;
class RawImage;

/// Makes sprites, copies, resizes, cuts, rounds and saves textures, and puts them onto views. A texture that is none
/// gives none, or changes nothing. Paths are loaded through the texture cache.
class TextureUtil {
public:
    static Sprite CreateSpriteFromTex(TexturePtr tex, Vector4 border = Vector4(0)) { return {std::move(tex), border}; }
    static Sprite CreateSpriteFromResource(const std::string& file, Vector4 border = Vector4(0));
    static Sprite CreateSpriteFromAsset(const std::string& file);

    /// A copy of what a render target holds now.
    static TexturePtr RenderTexture2Texture2D(const TexturePtr& rt, PixelFormat format = PixelFormat::RGBA32);
    static TexturePtr RenderTexture2Texture2D(const TexturePtr& rt, const Rect& rect,
                                              PixelFormat format = PixelFormat::RGBA32);
    /// A copy of the same size, drawn through the material.
    static TexturePtr Filter(const TexturePtr& tex, const Material& material);
    static TexturePtr ConvertSize(const TexturePtr& tex, int width, int height,
                                  PixelFormat format = PixelFormat::RGBA32);
    /// With `flipY` the rectangle is given from the top.
    static TexturePtr GetSubTexture(const TexturePtr& tex, Rect rc, bool flipY);
    static TexturePtr GetSubRenderTexture(const TexturePtr& rt, const Rect& rc, bool flipY);
    /// `value` is the corners' radius as a fraction of the width.
    static TexturePtr RoundRectTexture(const TexturePtr& tex, float value);
    static TexturePtr ConvertJpg2AlphaPng(const TexturePtr& tex);
    /// From the first fully opaque pixel to the last, which lies on the far edge; empty when there is none.
    static Rect GetRectNotAlpha(const TexturePtr& tex);

    static TexturePtr GetTextureOfScreen();
    static bool SaveScreen(const std::string& filepath);
    /// JPEG when the extension is exactly "jpg", else PNG. False, after an error, when it could not be written.
    static bool SaveTextureToFile(const TexturePtr& tex, const std::string& filepath);

    static void UpdateSpriteTexture(Object& obj, const TexturePtr& tex);
    static void UpdateSpriteTexture(Object& obj, const std::string& filepath);
    /// With `isUpdateSize` a view anchored at its parent's centre takes the texture's size; others keep their frame.
    static void UpdateImageTexture(Image& image, const TexturePtr& tex, bool isUpdateSize, Vector4 border = Vector4(0));
    static void UpdateImageTexture(Image& image, const std::string& filepath, bool isUpdateSize,
                                   Vector4 border = Vector4(0));
    static void UpdateButtonTexture(Button& btn, const TexturePtr& tex, bool isUpdateSize, Vector4 border = Vector4(0));
    static void UpdateButtonTexture(Button& btn, const std::string& filepath, bool isUpdateSize,
                                    Vector4 border = Vector4(0));
    static void UpdateRawImageTexture(RawImage& image, const TexturePtr& tex, bool isUpdateSize);
    static void UpdateRawImageTexture(RawImage& image, const std::string& filepath, bool isUpdateSize);

    /// These two show a web picture that is already in the texture cache, and answer it; they fetch nothing.
    static TexturePtr UpdateSpriteTextureWeb(Object& obj, const std::string& url);
    static TexturePtr UpdateImageTextureWeb(Image& image, const std::string& url, bool isAutoUpdate = true);
};

}  // namespace pintu
