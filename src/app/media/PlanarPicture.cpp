/*
 * Splits a picture into a full-size brightness texture and two half-size colour difference
 * textures, which a material carries to the shader. `Show` reads and decodes a file, picks the
 * part that will be seen, splits that and puts the result on an image. The splitting loop reads
 * three colour bytes from each pixel, so an Alpha8 picture is converted to RGB24 before it gets
 * there.
 */
#include "app/media/PlanarPicture.h"

#include <algorithm>
#include <cmath>

#include "app/FileUtil.h"
#include "app/media/TextureUtil.h"
#include "engine/storage/Resources.h"
#include "engine/ui/RawImage.h"

namespace pintu {
namespace {

// Rounding can pass the top of the range: pure blue gives 128 + 127.5 = 255.5, which rounds to 256
// and would wrap to 0 without the clamp.
uint8_t Byte(float value) {
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

/// The middle of the picture in the shape's proportions: what covering an area of that shape shows of it.
PlanarPicture::Area MiddleOf(const Bitmap& picture, Vector2 shape) {
    // A shape without two positive sides, such as the default of `Show`, keeps the whole picture
    // and avoids a division by zero.
    if (shape.x <= 0 || shape.y <= 0) return {0, 0, picture.width, picture.height};
    // For a 1000 x 500 picture and a square shape, the width becomes 500, and the height of 1000
    // is cut back to 500, so the area starts at left 250, bottom 0. Rounding up keeps a partly
    // shown pixel.
    const int width = std::clamp(static_cast<int>(std::ceil(picture.height * shape.x / shape.y)), 1, picture.width);
    const int height = std::clamp(static_cast<int>(std::ceil(picture.width * shape.y / shape.x)), 1, picture.height);
    return {(picture.width - width) / 2, (picture.height - height) / 2, width, height};
}

}  // namespace

PlanarPicture::Parts PlanarPicture::Split(const Bitmap& picture) {
    const Area whole{0, 0, picture.width, picture.height};
    return picture.format == PixelFormat::Alpha8 ? Split(picture.Converted(PixelFormat::RGB24), whole)
                                                 : Split(picture, whole);
}

PlanarPicture::Parts PlanarPicture::Split(const Bitmap& picture, const Area& area) {
    const auto [left, bottom, width, height] = area;
    // The caller must keep the area within the picture, since the loops index the pixels by it
    // directly.
    if (width < 1 || height < 1) return {};
    const int bytes = picture.bytesPerPixel();
    // The differences are averaged over each square of four pixels; an odd side's last one stands alone. A pair of
    // rows at a time, so that nothing of the picture's size is needed beyond the textures.
    const int halfWidth = (width + 1) / 2, halfHeight = (height + 1) / 2;
    Bitmap brightness(width, height, PixelFormat::Alpha8);
    Bitmap blue(halfWidth, halfHeight, PixelFormat::Alpha8), red(halfWidth, halfHeight, PixelFormat::Alpha8);
    for (int halfY = 0; halfY < halfHeight; ++halfY) {
        // With a height of 5 there are 3 half rows, and the last covers min(2, 5 - 4) = 1 row.
        const int rows = std::min(2, height - 2 * halfY);
        for (int halfX = 0; halfX < halfWidth; ++halfX) {
            const int columns = std::min(2, width - 2 * halfX);
            float blueSum = 0, redSum = 0;
            for (int dy = 0; dy < rows; ++dy) {
                const int y = 2 * halfY + dy;
                for (int dx = 0; dx < columns; ++dx) {
                    const int x = 2 * halfX + dx;
                    // Rows are stepped by the picture's width, not the area's. The cast comes
                    // first so that the product is not computed in `int`.
                    const size_t at = (static_cast<size_t>(bottom + y) * picture.width + left + x) * bytes;
                    const float r = picture.pixels[at], g = picture.pixels[at + 1], b = picture.pixels[at + 2];
                    brightness.pixels[static_cast<size_t>(y) * width + x] = Byte(0.299f * r + 0.587f * g + 0.114f * b);
                    // The weights of each difference add up to zero, so a grey pixel adds nothing
                    // and ends at the middle value, 128.
                    blueSum += -0.168736f * r - 0.331264f * g + 0.5f * b;
                    redSum += 0.5f * r - 0.418688f * g - 0.081312f * b;
                }
            }
            const size_t half = static_cast<size_t>(halfY) * halfWidth + halfX;
            // Divides by the pixels really summed, which is 4 inside the picture and 2 or 1 at an
            // odd edge.
            blue.pixels[half] = Byte(128 + blueSum / static_cast<float>(rows * columns));
            red.pixels[half] = Byte(128 + redSum / static_cast<float>(rows * columns));
        }
    }
    Parts parts{Texture::Create(std::move(brightness)), Material::Create(kShader)};
    parts.material->SetTexture("_Cb", Texture::Create(std::move(blue)));
    parts.material->SetTexture("_Cr", Texture::Create(std::move(red)));
    // The last difference of an odd side lies half beyond the picture.
    parts.material->SetVector("_ChromaScale", {width / (2.f * halfWidth), height / (2.f * halfHeight), 0, 0});
    return parts;
}

bool PlanarPicture::Show(RawImage& image, const std::string& file, Vector2 coveredShape) {
    const auto data =
        FileUtil::FileIsExistAsset(file)
            ? FileUtil::ReadDataAsset(file)
            : Resources::main().Read(FileUtil::GetFileBeforeExtWithOutDot(file), Resources::Kind::Picture);
    std::optional<Bitmap> picture = data ? DecodePicture(*data, file) : std::nullopt;
    if (!picture) return false;
    if (picture->format == PixelFormat::Alpha8) *picture = picture->Converted(PixelFormat::RGB24);
    Parts parts = Split(*picture, MiddleOf(*picture, coveredShape));
    // The decoded pixels are no longer needed once the parts exist, so their memory is released
    // before the image is updated.
    picture.reset();
    if (!parts.brightness) return false;
    // The image is touched only after reading, decoding and splitting have worked, so an answer of
    // false leaves it unchanged.
    TextureUtil::UpdateRawImageTexture(image, parts.brightness, true);
    image.material = std::move(parts.material);
    return true;
}

}  // namespace pintu
