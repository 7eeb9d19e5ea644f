// PNG and JPEG, in and out.

#include <libexif/exif-data.h>
#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/PremultipliedAlpha.h"

namespace pintu {
namespace {

/// Above what cameras take, and far below what a hostile header can claim.
constexpr int64_t kMostPixels = 120'000'000;
constexpr int64_t kLongestSide = 32768;

using Jpeg = std::unique_ptr<void, int (*)(tjhandle)>;

std::nullopt_t Refuse(std::string_view source, std::string_view reason) {
    LOG_ERROR("cannot read the picture {}: {}", source, reason);
    return std::nullopt;
}

bool IsAbsurd(int64_t width, int64_t height) {
    return width < 1 || height < 1 || std::max(width, height) > kLongestSide || width * height > kMostPixels;
}

std::nullopt_t RefuseSize(std::string_view source, int64_t width, int64_t height) {
    return Refuse(source, fmt::format("it claims to be {} x {}", width, height));
}

std::optional<Bitmap> DecodePng(std::string_view bytes, std::string_view source) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> release(&image, png_image_free);
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return Refuse(source, image.message);
    if (IsAbsurd(image.width, image.height)) return RefuseSize(source, image.width, image.height);

    const bool hasAlpha = image.format & PNG_FORMAT_FLAG_ALPHA;
    image.format = hasAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Bitmap bitmap(image.width, image.height, hasAlpha ? PixelFormat::RGBA32 : PixelFormat::RGB24);
    const int bottomUpStride = -bitmap.width * bitmap.bytesPerPixel();
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), bottomUpStride, nullptr)) {
        return Refuse(source, image.message);
    }
    return bitmap;
}

/// 1 is upright; 2 to 8 are the mirrored and turned ways in which a camera may have been held.
int ExifOrientation(const unsigned char* data, size_t size) {
    const std::unique_ptr<ExifData, decltype(&exif_data_unref)> exif(exif_data_new_from_data(data, size),
                                                                     exif_data_unref);
    const ExifEntry* entry = exif ? exif_content_get_entry(exif->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION) : nullptr;
    return entry && entry->size >= 2 ? exif_get_short(entry->data, exif_data_get_byte_order(exif.get())) : 1;
}

Bitmap Upright(Bitmap stored, int orientation) {
    if (orientation < 2 || orientation > 8) return stored;
    const bool swapsAxes = orientation >= 5;
    const bool mirrorsX = orientation == 2 || orientation == 3 || orientation == 5 || orientation == 6;
    const bool mirrorsY = orientation == 3 || orientation == 4 || orientation == 5 || orientation == 8;
    Bitmap result(swapsAxes ? stored.height : stored.width, swapsAxes ? stored.width : stored.height, stored.format);
    uint8_t* to = result.pixels.data();
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x, to += 3) {
            size_t column = swapsAxes ? y : x, row = swapsAxes ? x : y;
            if (mirrorsX) column = stored.width - 1 - column;
            if (mirrorsY) row = stored.height - 1 - row;
            std::memcpy(to, &stored.pixels[(row * stored.width + column) * 3], 3);
        }
    }
    return result;
}

std::optional<Bitmap> DecodeJpeg(std::string_view bytes, std::string_view source, int largestSide) {
    const Jpeg jpeg(tjInitDecompress(), tjDestroy);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    int width = 0, height = 0, sampling = 0, colorSpace = 0;
    if (tjDecompressHeader3(jpeg.get(), data, bytes.size(), &width, &height, &sampling, &colorSpace) != 0) {
        return Refuse(source, tjGetErrorStr2(jpeg.get()));
    }
    if (IsAbsurd(width, height)) return RefuseSize(source, width, height);

    // The decoder can leave out detail that would be scaled away anyway.
    int divisor = 1;
    while (divisor < 8 && std::max(width, height) / (divisor * 2) >= largestSide) divisor *= 2;
    Bitmap bitmap((width + divisor - 1) / divisor, (height + divisor - 1) / divisor, PixelFormat::RGB24);
    if (tjDecompress2(jpeg.get(), data, bytes.size(), bitmap.pixels.data(), bitmap.width, 0, bitmap.height, TJPF_RGB,
                      TJFLAG_BOTTOMUP | TJFLAG_LIMITSCANS) != 0) {
        // Many cameras write files that draw a harmless warning; one that is cut short is damaged.
        const std::string_view reason = tjGetErrorStr2(jpeg.get());
        if (tjGetErrorCode(jpeg.get()) == TJERR_FATAL || Contains(reason, "remature end"))
            return Refuse(source, reason);
    }
    return Upright(std::move(bitmap), ExifOrientation(data, bytes.size()));
}

Bitmap OverWhite(Bitmap bitmap) {
    Premultiply(bitmap);
    for (size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        for (size_t part = 0; part < 3; ++part) bitmap.pixels[i + part] += 255 - bitmap.pixels[i + 3];
    }
    return bitmap;
}

}  // namespace

std::optional<Bitmap> DecodePicture(std::string_view bytes, std::string_view source, int largestSide) {
    auto bitmap = bytes.starts_with("\x89PNG")    ? DecodePng(bytes, source)
                  : bytes.starts_with("\xFF\xD8") ? DecodeJpeg(bytes, source, largestSide)
                                                  : Refuse(source, "it is neither PNG nor JPEG");
    if (!bitmap || std::max(bitmap->width, bitmap->height) <= largestSide) return bitmap;
    const double scale = static_cast<double>(largestSide) / std::max(bitmap->width, bitmap->height);
    const auto scaled = [scale](int side) { return std::max(static_cast<int>(side * scale + 0.5), 1); };
    return bitmap->Resized(scaled(bitmap->width), scaled(bitmap->height));
}

Bytes EncodePng(const Bitmap& bitmap) {
    if (bitmap.pixels.empty()) return {};
    if (bitmap.format == PixelFormat::Alpha8) return EncodePng(bitmap.Converted(PixelFormat::RGBA32));
    png_image image{.version = PNG_IMAGE_VERSION};
    image.width = bitmap.width;
    image.height = bitmap.height;
    image.format = bitmap.format == PixelFormat::RGBA32 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes bytes(size, '\0');
    const int bottomUpStride = -bitmap.width * bitmap.bytesPerPixel();
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels.data(), bottomUpStride, nullptr)) {
        LOG_ERROR("cannot encode a PNG: {}", static_cast<const char*>(image.message));
        return {};
    }
    return bytes.substr(0, size);
}

Bytes EncodeJpeg(const Bitmap& bitmap, int quality) {
    if (bitmap.pixels.empty()) return {};
    const Bitmap opaque = OverWhite(bitmap.Converted(PixelFormat::RGBA32));
    const Jpeg jpeg(tjInitCompress(), tjDestroy);
    unsigned long size = tjBufSize(opaque.width, opaque.height, TJSAMP_444);
    Bytes bytes(size, '\0');
    auto* buffer = reinterpret_cast<unsigned char*>(bytes.data());
    if (tjCompress2(jpeg.get(), opaque.pixels.data(), opaque.width, 0, opaque.height, TJPF_RGBX, &buffer, &size,
                    TJSAMP_444, quality, TJFLAG_BOTTOMUP | TJFLAG_NOREALLOC) != 0) {
        LOG_ERROR("cannot encode a JPEG: {}", tjGetErrorStr2(jpeg.get()));
        return {};
    }
    return bytes.substr(0, size);
}

}  // namespace pintu
