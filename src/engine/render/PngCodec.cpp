#include "engine/render/PngCodec.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ExifTurn.h"
#include "engine/render/PictureRead.h"
#include "engine/render/RowShrinker.h"

namespace pintu {
namespace {

/// An interlaced PNG gives its rows only after its last pass, so it is read whole first. Cameras and editors write
/// photos without interlacing; an interlaced file is a small picture for the web, and any that is not is refused
/// rather than held in full.
constexpr int64_t kMostInterlacedPixels = int64_t{Bitmap::kLargestSide} * Bitmap::kLargestSide;

/// Chunks that libpng would keep, however many a file holds, and that a picture does not need: text of every kind and
/// suggested palettes. Each is passed over as it is read, so that what a file holds beside its pixels costs nothing.
constexpr png_byte kIgnoredChunks[] = "tEXt\0zTXt\0iTXt\0sPLT";

struct PngInput {
    PictureRead& read;
    bool isLeft = false;
    char error[200] = "";
};

void ReadPngBytes(png_structp png, png_bytep data, size_t size) {
    auto& input = *static_cast<PngInput*>(png_get_io_ptr(png));
    if (input.read.Read(data, size) < size) {
        png_error(png, input.read.isBroken ? "the file cannot be read" : "it is cut short");
    }
}

[[noreturn]] void FailPng(png_structp png, png_const_charp message) {
    auto& input = *static_cast<PngInput*>(png_get_error_ptr(png));
    std::snprintf(input.error, sizeof input.error, "%s", message);
    png_longjmp(png, 1);
}

/// Gives the rows to `shrinker`, from the top, until `input.read` is stopped. `starts` points into `rows`: at its one
/// row, or at all of them when the file is interlaced. Everything with a destructor belongs to the caller, since a
/// failing read jumps out of here.
bool ReadPngRows(png_structp png, PngInput& input, bool isInterlaced, const std::vector<png_bytep>& starts,
                 RowShrinker& shrinker, int height) {
    if (setjmp(png_jmpbuf(png))) return false;
    if (isInterlaced) {
        png_read_image(png, const_cast<png_bytepp>(starts.data()));
        for (png_bytep row : starts) shrinker.Add(row);
    } else {
        for (int y = 0; y < height; ++y) {
            if (input.read.isStopped()) {
                input.isLeft = true;
                return false;
            }
            png_read_row(png, starts.front(), nullptr);
            shrinker.Add(starts.front());
        }
    }
    return true;
}

}  // namespace

std::optional<Bitmap> PngCodec::Decode(PictureRead& read) {
    PngInput input{read};
    struct Reader {
        ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }
        png_structp png;
        png_infop info = png ? png_create_info_struct(png) : nullptr;
    } reader{png_create_read_struct(PNG_LIBPNG_VER_STRING, &input, FailPng, [](png_structp, png_const_charp) {})};
    png_structp png = reader.png;
    png_infop info = reader.info;
    if (!png || !info) return read.Refuse("there is not enough memory");

    uint32_t width = 0, height = 0;
    int depth = 0, colorType = 0, interlacing = 0;
    const auto readHeader = [&] {
        if (setjmp(png_jmpbuf(png))) return false;
        png_set_read_fn(png, &input, ReadPngBytes);
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kIgnoredChunks, 4);
        png_read_info(png, info);
        png_get_IHDR(png, info, &width, &height, &depth, &colorType, &interlacing, nullptr, nullptr);
        // Palettes, grey and narrow samples all become 8-bit RGB, with alpha when there is any.
        png_set_expand(png);
        png_set_scale_16(png);
        png_set_gray_to_rgb(png);
        png_set_alpha_mode(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
        if (interlacing != PNG_INTERLACE_NONE) png_set_interlace_handling(png);
        png_read_update_info(png, info);
        return true;
    };
    if (!readHeader()) return read.Refuse(input.error);
    if (PictureRead::IsAbsurd(width, height)) return read.RefuseSize(width, height);
    const bool isInterlaced = interlacing != PNG_INTERLACE_NONE;
    if (isInterlaced && int64_t{width} * height > kMostInterlacedPixels) {
        return read.RefuseAsTooLarge(
            fmt::format("it is an interlaced PNG of {} x {}, and one of more than {} pixels "
                        "cannot be read; saved without interlacing it can",
                        width, height, kMostInterlacedPixels));
    }
    // The camera's Exif, which cameras and phones write before the pixels.
    png_bytep exif = nullptr;
    png_uint_32 exifSize = 0;
    const int orientation = png_get_eXIf_1(png, info, &exifSize, &exif) != 0 && exif
                                ? ExifTurn::OrientationOf({reinterpret_cast<const char*>(exif), exifSize})
                                : 1;

    const bool hasAlpha = png_get_channels(png, info) == 4;
    const size_t rowBytes = png_get_rowbytes(png, info);
    if (rowBytes != width * (hasAlpha ? 4u : 3u)) return read.Refuse("its pixels do not become 8-bit colours");
    const auto [newWidth, newHeight] = ScaledToFit(width, height, read.largestSide);
    Bitmap bitmap(newWidth, newHeight, hasAlpha ? PixelFormat::RGBA32 : PixelFormat::RGB24);
    RowShrinker shrinker(width, height, bitmap);
    std::vector<uint8_t> rows(rowBytes * (isInterlaced ? height : 1));
    std::vector<png_bytep> starts(isInterlaced ? height : 1);
    for (size_t y = 0; y < starts.size(); ++y) starts[y] = &rows[y * rowBytes];
    if (!ReadPngRows(png, input, isInterlaced, starts, shrinker, static_cast<int>(height))) {
        return input.isLeft ? read.Leave() : read.Refuse(input.error);
    }
    return ExifTurn::Upright(std::move(bitmap), orientation);
}

Bytes PngCodec::Encode(const Bitmap& bitmap) {
    if (bitmap.pixels.empty()) return {};
    if (bitmap.format == PixelFormat::Alpha8) return Encode(bitmap.Converted(PixelFormat::RGBA32));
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

}  // namespace pintu
