/*
 * Takes a picture of the screen or of one camera's view, cuts a rectangle out of it, writes that
 * as PNG and returns it as a texture. Both ways meet in SavePart, so the file and the texture show
 * the same pixels.
 */
#include "app/AppFolders.h"
#include "app/Common.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace pintu {

namespace {

constexpr const char* kDefaultName = "Screenshot.png";

std::string PathOrDefault(const std::optional<std::string>& savepath) {
    return savepath.value_or(AppFolders::main().data / kDefaultName);
}

TexturePtr SavePart(const Bitmap& whole, const Rect& rect, const std::string& path) {
    const PixelSize corner = rect.min(), size = rect.size();
    Bitmap part = whole.Cropped(corner.x, corner.y, size.x, size.y);
    // The part is encoded and written before its pixels are moved into the texture; a failed write
    // gives null and no texture.
    return files::WriteAtomically(path, EncodePng(part)) ? Texture::Create(std::move(part)) : nullptr;
}

}  // namespace

TexturePtr Common::CaptureScreen() {
    return CaptureScreenshotRect(Rect::FromCorners({0, 0}, Screen::main().size()), kDefaultName);
}

TexturePtr Common::CaptureScreenshotRect(const Rect& rect, const std::optional<std::string>& savepath) {
    const std::string path = PathOrDefault(savepath);
    TexturePtr texture = SavePart(Renderer::main().CaptureScreen(), rect, path);
    if (texture) LOG_DEBUG("截屏了一张图片: {0}", path);
    return texture;
}

TexturePtr Common::CaptureCamera(const Camera& camera, const Rect& rect, const std::optional<std::string>& savepath,
                                 Vector2 size) {
    // `size` sets the resolution of the picture, and `rect` counts in its pixels, not the
    // screen's: with a size of 1024 x 768, a rectangle 512 wide covers half the width. Fractions
    // of a pixel are cut off.
    const TexturePtr target = Texture::CreateTarget(static_cast<int>(size.x), static_cast<int>(size.y));
    Renderer::main().RenderCamera(camera, target);
    const std::string path = PathOrDefault(savepath);
    TexturePtr texture = SavePart(target->ReadPixels(), rect, path);
    if (texture) LOG_DEBUG("截屏了一张照片: {0}", path);
    return texture;
}

}  // namespace pintu
