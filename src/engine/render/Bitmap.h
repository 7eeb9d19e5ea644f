#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <stop_token>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"

namespace pintu {

/// Alpha8 is coverage only, and reads as white with that alpha.
enum class PixelFormat { RGBA32, RGB24, Alpha8 };

/// A picture in main memory: straight alpha, rows from the bottom up, no padding. Usable on any thread.
struct Bitmap {
    /// No side of a texture is longer than this.
    static constexpr int kLargestSide = 4096;

    Bitmap() = default;
    /// All bytes zero.
    Bitmap(int width, int height, PixelFormat format = PixelFormat::RGBA32);

    int bytesPerPixel() const;
    /// Clear outside the picture.
    Color GetPixel(int x, int y) const;
    /// Does nothing outside the picture.
    void SetPixel(int x, int y, Color color);
    /// Turns it upside down, for libraries whose rows run from the top.
    void FlipRows();

    Bitmap Converted(PixelFormat newFormat) const;
    /// Properly filtered, however much it shrinks.
    Bitmap Resized(int newWidth, int newHeight) const;
    /// What lies outside the picture comes out clear.
    Bitmap Cropped(int x, int y, int cropWidth, int cropHeight) const;

    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::RGBA32;
    std::vector<uint8_t> pixels;
};

/// Why a decode gave no picture.
enum class PictureRefusal {
    /// It is no picture, is damaged, or its file cannot be read.
    Unreadable,
    /// Decoding it would take more time or memory than a photo may.
    TooLarge,
    /// Its decode was stopped.
    Left,
};

/// Decodes PNG or JPEG, the latter also in CMYK or YCCK: upright, RGB24 when it has no alpha channel, and scaled down
/// while it is decoded when a side exceeds `largestSide`. None, after an error that names `source`, when it is no
/// picture, is cut short, or would cost too much to decode: more pixels than a decode takes in reasonable time, an
/// interlaced PNG of more than `kLargestSide` squared pixels, or a JPEG of several scans whose coefficients would
/// take too much memory. A JPEG that lacks only its end marker is read. When it gives none, `refusal`, if given,
/// hears why.
std::optional<Bitmap> DecodePicture(std::string_view bytes, std::string_view source,
                                    int largestSide = Bitmap::kLargestSide, PictureRefusal* refusal = nullptr);
/// The same, from `file` as it is read, a block at a time, so that the file is never held whole. Once `stop` is asked,
/// the decode ends between rows, and gives none without an error.
std::optional<Bitmap> DecodePictureFile(std::FILE* file, std::string_view source,
                                        int largestSide = Bitmap::kLargestSide, const std::stop_token& stop = {},
                                        PictureRefusal* refusal = nullptr);
Bytes EncodePng(const Bitmap& bitmap);
/// Transparent parts come out white.
Bytes EncodeJpeg(const Bitmap& bitmap, int quality = 90);
/// Smooth-edged RGBA32 of the root element's size times `scale`. None, after an error that names `source`, when it
/// fails.
std::optional<Bitmap> RasterizeSvg(std::string_view svg, std::string_view source, float scale = 1);

}  // namespace pintu
