#include "app/media/PlanarPicture.h"

#include <algorithm>
#include <cmath>

#include "app/FileUtil.h"
#include "app/media/TextureUtil.h"
#include "engine/storage/Resources.h"
#include "engine/ui/RawImage.h"

namespace pintu {
namespace {

uint8_t Byte(float value) {
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

PlanarPicture::Parts PlanarPicture::Split(const Bitmap& picture) {
    if (picture.width < 1 || picture.height < 1) return {};
    const Bitmap rgb = picture.format == PixelFormat::RGB24 ? Bitmap() : picture.Converted(PixelFormat::RGB24);
    const Bitmap& from = picture.format == PixelFormat::RGB24 ? picture : rgb;
    const int width = from.width, height = from.height;
    // The differences are averaged over each square of four pixels; an odd side's last one stands alone.
    const int halfWidth = (width + 1) / 2, halfHeight = (height + 1) / 2;
    Bitmap brightness(width, height, PixelFormat::Alpha8);
    Bitmap blue(halfWidth, halfHeight, PixelFormat::Alpha8), red(halfWidth, halfHeight, PixelFormat::Alpha8);
    std::vector<float> blueSums(static_cast<size_t>(halfWidth) * halfHeight),
        redSums(static_cast<size_t>(halfWidth) * halfHeight);
    std::vector<uint8_t> counts(blueSums.size());
    for (int y = 0; y < height; ++y) {
        const uint8_t* pixel = &from.pixels[static_cast<size_t>(y) * width * 3];
        for (int x = 0; x < width; ++x, pixel += 3) {
            const float r = pixel[0], g = pixel[1], b = pixel[2];
            brightness.pixels[static_cast<size_t>(y) * width + x] = Byte(0.299f * r + 0.587f * g + 0.114f * b);
            const size_t half = static_cast<size_t>(y / 2) * halfWidth + x / 2;
            blueSums[half] += -0.168736f * r - 0.331264f * g + 0.5f * b;
            redSums[half] += 0.5f * r - 0.418688f * g - 0.081312f * b;
            ++counts[half];
        }
    }
    for (size_t i = 0; i < counts.size(); ++i) {
        blue.pixels[i] = Byte(128 + blueSums[i] / counts[i]);
        red.pixels[i] = Byte(128 + redSums[i] / counts[i]);
    }
    Parts parts{Texture::Create(std::move(brightness)), Material::Create(kShader)};
    parts.material->SetTexture("_Cb", Texture::Create(std::move(blue)));
    parts.material->SetTexture("_Cr", Texture::Create(std::move(red)));
    // The last difference of an odd side lies half beyond the picture.
    parts.material->SetVector("_ChromaScale", {width / (2.f * halfWidth), height / (2.f * halfHeight), 0, 0});
    return parts;
}

bool PlanarPicture::Show(RawImage& image, const std::string& file) {
    const auto data =
        FileUtil::FileIsExistAsset(file)
            ? FileUtil::ReadDataAsset(file)
            : Resources::main().Read(FileUtil::GetFileBeforeExtWithOutDot(file), Resources::Kind::Picture);
    std::optional<Bitmap> picture = data ? DecodePicture(*data, file) : std::nullopt;
    if (!picture) return false;
    Parts parts = Split(*picture);
    picture.reset();
    if (!parts.brightness) return false;
    TextureUtil::UpdateRawImageTexture(image, parts.brightness, true);
    image.material = std::move(parts.material);
    return true;
}

}  // namespace pintu
