/*
 * Each loader fetches bytes from its own place and passes them to `LoadFromData`, which decodes
 * them and makes the texture; raw pixels skip the decoding. A null result stands for failure at
 * each step, which lets `LoadFileAuto` try one place after another.
 */
#include "app/media/LoadTexture.h"

#include <algorithm>

#include "app/FileUtil.h"
#include "app/util/Stopwatch.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace pintu {

TexturePtr LoadTexture::LoadFromResource(const std::string& file) {
    const auto data = Resources::main().Read(FileUtil::GetFileBeforeExtWithOutDot(file), Resources::Kind::Picture);
    if (data) return LoadFromData(*data, file);
    LOG_DEBUG("LoadFromResource file={}", file);
    return nullptr;
}

TexturePtr LoadTexture::LoadFromAsset(const std::string& file) {
    const Stopwatch watch;
    const auto data = FileUtil::ReadDataAsset(file);
    const TexturePtr texture = data ? LoadFromData(*data, file) : nullptr;
    LOG_DEBUG("LoadFromAsset time tick={}ms", watch.milliseconds());
    return texture;
}

TexturePtr LoadTexture::LoadFromFile(const std::string& filePath) {
    const auto data = FileUtil::ReadDataFromFile(filePath);
    return data ? LoadFromData(*data, filePath) : nullptr;
}

TexturePtr LoadTexture::LoadFileAuto(const std::string& filePath) {
    TexturePtr texture = LoadFromResource(filePath);
    if (!texture && FileUtil::FileIsExistAsset(filePath)) texture = LoadFromAsset(filePath);
    // This last try also runs when the resource or the packaged file was found but could not be
    // decoded, since that gives null too.
    return texture ? texture : LoadFromFile(filePath);
}

TexturePtr LoadTexture::LoadFromData(std::string_view data, std::string_view source) {
    const Stopwatch watch;
    auto bitmap = DecodePicture(data, source);
    LOG_DEBUG("LoadFromData time tick={}ms", watch.milliseconds());
    return bitmap ? Texture::Create(std::move(*bitmap)) : nullptr;
}

TexturePtr LoadTexture::LoadFromDataWithFormat(std::string_view data, PixelFormat format) {
    LOG_DEBUG("LoadFromDataWithFormat 1 format={}", static_cast<int>(format));
    const auto bitmap = DecodePicture(data, "picture data");
    if (!bitmap) return nullptr;
    LOG_DEBUG("LoadFromDataWithFormat 2 format={}", static_cast<int>(bitmap->format));
    // The picture is decoded in its own format and converted after, so both bitmaps exist for a
    // moment.
    return Texture::Create(bitmap->Converted(format));
}

TexturePtr LoadTexture::LoadFromRGBData(std::string_view data, int width, int height) {
    // The sides are checked before they are multiplied. A 2 x 3 picture needs 24 bytes: 23 are
    // refused, and more are accepted.
    if (std::min(width, height) < 1 || std::max(width, height) > Bitmap::kLargestSide ||
        std::ssize(data) < width * height * 4) {
        LOG_ERROR("LoadFromRGBData: {} bytes make no texture of {} x {}", data.size(), width, height);
        return nullptr;
    }
    Bitmap bitmap(width, height);
    // The bitmap's size sets how much is copied, so surplus bytes at the end are ignored.
    std::copy_n(data.begin(), bitmap.pixels.size(), bitmap.pixels.begin());
    return Texture::Create(std::move(bitmap));
}

}  // namespace pintu
