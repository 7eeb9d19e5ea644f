/*
 * Reads, writes and reshapes pictures whose pixels lie in one unpadded run of bytes. Load and
 * Store translate between the three formats by way of RGBA, and Offset turns a place into a byte
 * index; the methods build on these. Converted, Resized and Cropped leave the picture as it is and
 * return a new one, while SetPixel and FlipRows change it in place.
 */
#include "engine/render/Bitmap.h"

#include <stb/stb_image_resize.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace pintu {
namespace {

using Rgba = std::array<uint8_t, 4>;

// An RGB24 pixel has no fourth byte: reading it would take the next pixel's red, or run past the
// end at the last one.
Rgba Load(const uint8_t* pixel, PixelFormat format) {
    if (format == PixelFormat::Alpha8) return {255, 255, 255, pixel[0]};
    return {pixel[0], pixel[1], pixel[2], format == PixelFormat::RGBA32 ? pixel[3] : uint8_t{255}};
}

void Store(uint8_t* pixel, PixelFormat format, const Rgba& value) {
    if (format == PixelFormat::Alpha8) {
        pixel[0] = value[3];
        return;
    }
    std::memcpy(pixel, value.data(), 3);
    if (format == PixelFormat::RGBA32) pixel[3] = value[3];
}

// Rounds to the nearest step and clamps: 0.5 gives 128, 1.7 gives 255. A NaN fails the comparison
// and gives 0.
uint8_t ToByte(float part) {
    return part > 0 ? static_cast<uint8_t>(std::min(part, 1.f) * 255 + 0.5f) : 0;
}

// Does not check its range, which lets the constructor and Cropped use it for sizes as well.
size_t Offset(const Bitmap& bitmap, int x, int y) {
    return (static_cast<size_t>(y) * bitmap.width + x) * bitmap.bytesPerPixel();
}

bool IsInside(const Bitmap& bitmap, int x, int y) {
    return x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height;
}

}  // namespace

// The pixels come last in the class, so Offset finds the other members set: 3 by 2 in RGB24 makes
// 18 bytes. Negative sides count as 0.
Bitmap::Bitmap(int newWidth, int newHeight, PixelFormat newFormat)
    : width(std::max(newWidth, 0)),
      height(std::max(newHeight, 0)),
      format(newFormat),
      pixels(Offset(*this, 0, height)) {}

int Bitmap::bytesPerPixel() const {
    return format == PixelFormat::RGBA32 ? 4 : format == PixelFormat::RGB24 ? 3 : 1;
}

Color Bitmap::GetPixel(int x, int y) const {
    if (!IsInside(*this, x, y)) return Color::Clear();
    const Rgba value = Load(&pixels[Offset(*this, x, y)], format);
    return {value[0] / 255.f, value[1] / 255.f, value[2] / 255.f, value[3] / 255.f};
}

void Bitmap::SetPixel(int x, int y, Color color) {
    if (!IsInside(*this, x, y)) return;
    Store(&pixels[Offset(*this, x, y)], format, {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)});
}

void Bitmap::FlipRows() {
    // With a height of 0 the last row would lie before the data.
    if (pixels.empty()) return;
    std::vector<uint8_t> spare(static_cast<size_t>(width) * bytesPerPixel());
    const size_t row = spare.size();
    // The two rows meet in the middle; with an odd height the middle one stays where it is.
    for (uint8_t *low = pixels.data(), *high = low + row * (height - 1); low < high; low += row, high -= row) {
        std::copy_n(low, row, spare.data());
        std::copy_n(high, row, low);
        std::copy_n(spare.data(), row, high);
    }
}

Bitmap Bitmap::Converted(PixelFormat newFormat) const {
    if (newFormat == format) return *this;
    Bitmap result(width, height, newFormat);
    const size_t fromStep = bytesPerPixel(), toStep = result.bytesPerPixel();
    uint8_t* to = result.pixels.data();
    // Without padding, all rows can be walked as one run.
    for (const uint8_t *from = pixels.data(), *end = from + pixels.size(); from < end; from += fromStep, to += toStep) {
        Store(to, newFormat, Load(from, format));
    }
    return result;
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
    if (newWidth == width && newHeight == height) return *this;
    Bitmap result(newWidth, newHeight, format);
    if (pixels.empty() || result.pixels.empty()) return result;
    // A stride of 0 means unpadded rows. Naming channel 3 as alpha weights the colours by it, so
    // that clear pixels do not tint the edges. The linear colour space filters the bytes as they
    // stand.
    stbir_resize_uint8_generic(pixels.data(), width, height, 0, result.pixels.data(), newWidth, newHeight, 0,
                               bytesPerPixel(), format == PixelFormat::RGBA32 ? 3 : STBIR_ALPHA_CHANNEL_NONE, 0,
                               STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT, STBIR_COLORSPACE_LINEAR, nullptr);
    return result;
}

Bitmap Bitmap::Cropped(int x, int y, int cropWidth, int cropHeight) const {
    Bitmap result(cropWidth, cropHeight, format);
    // Cropping 5 columns from x = -2 copies columns 0 to 2 of the picture into columns 2 to 4 of
    // the result; the others stay zero.
    const int left = std::max(x, 0), right = std::min(x + result.width, width);
    if (left >= right) return result;
    for (int row = std::max(y, 0); row < std::min(y + result.height, height); ++row) {
        std::memcpy(&result.pixels[Offset(result, left - x, row - y)], &pixels[Offset(*this, left, row)],
                    Offset(*this, right - left, 0));
    }
    return result;
}

}  // namespace pintu
