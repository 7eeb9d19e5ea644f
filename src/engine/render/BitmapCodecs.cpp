// PNG and JPEG, in and out.

#include <libexif/exif-data.h>
#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/core/LateLibrary.h"
#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/PremultipliedAlpha.h"
#include "engine/render/RowShrinker.h"

namespace pintu {
namespace {

/// Every pixel of a picture is decoded however small it is shown, so its time grows with its pixels: here a JPEG takes
/// about 4 ns a pixel, a progressive one or a PNG about 35, and a phone several times that. This many keep the slowest
/// to about ten seconds here; the wait goes on beside the frame loop, and Back leaves it. Memory is bounded apart from
/// this: the decoders hold a few rows at a time, but for the JPEGs of several scans below, and the picture they make
/// is shrunk.
constexpr int64_t kMostPixels = 320'000'000;
/// The rows that the decoders hold grow with the width; at this many they take about a megabyte.
constexpr int64_t kLongestSide = 65500;
/// What a JPEG of several scans may hold while it decodes: its coefficients, two bytes for each sample, for the whole
/// picture until the last scan is in. An ordinary photo holds its full-size picture and texture instead, so this much
/// keeps the peak within 100 MB of an ordinary photo's.
constexpr int64_t kMostBufferedBytes = 160'000'000;

using Jpeg = std::unique_ptr<void, int (*)(tjhandle)>;

std::nullopt_t Refuse(std::string_view source, std::string_view reason) {
    LOG_ERROR("cannot read the picture {}: {}", source, reason);
    return std::nullopt;
}

bool IsAbsurd(int64_t width, int64_t height) {
    return width < 1 || height < 1 || std::max(width, height) > kLongestSide || width * height > kMostPixels;
}

/// The size of a picture scaled down, when it must be, so that its longer side is `largestSide`.
std::pair<int, int> ScaledToFit(int width, int height, int largestSide) {
    if (std::max(width, height) <= largestSide) return {width, height};
    const double scale = static_cast<double>(largestSide) / std::max(width, height);
    const auto scaled = [scale](int side) { return std::max(static_cast<int>(side * scale + 0.5), 1); };
    return {scaled(width), scaled(height)};
}

std::nullopt_t RefuseSize(std::string_view source, int64_t width, int64_t height) {
    return Refuse(source, fmt::format("it claims to be {} x {}", width, height));
}

/// An interlaced PNG gives its rows only after its last pass, so it is read whole first. Cameras and editors write
/// photos without interlacing; an interlaced file is a small picture for the web, and any that is not is refused
/// rather than held in full.
constexpr int64_t kMostInterlacedPixels = int64_t{Bitmap::kLargestSide} * Bitmap::kLargestSide;

/// The reader's state, plain data only: a failing read jumps back over whatever stands between.
struct PngInput {
    std::string_view bytes;
    size_t at = 0;
    char error[200] = "";
};

void ReadPngBytes(png_structp png, png_bytep data, size_t size) {
    auto& input = *static_cast<PngInput*>(png_get_io_ptr(png));
    if (input.bytes.size() - input.at < size) png_error(png, "it is cut short");
    std::memcpy(data, input.bytes.data() + input.at, size);
    input.at += size;
}

[[noreturn]] void FailPng(png_structp png, png_const_charp message) {
    auto& input = *static_cast<PngInput*>(png_get_error_ptr(png));
    std::snprintf(input.error, sizeof input.error, "%s", message);
    png_longjmp(png, 1);
}

/// Gives the rows to `shrinker`, from the top. `starts` points into `rows`: at its one row, or at all of them when the
/// file is interlaced. Everything with a destructor belongs to the caller, since a failing read jumps out of here.
bool ReadPngRows(png_structp png, bool isInterlaced, const std::vector<png_bytep>& starts, RowShrinker& shrinker,
                 int height) {
    if (setjmp(png_jmpbuf(png))) return false;
    if (isInterlaced) {
        png_read_image(png, const_cast<png_bytepp>(starts.data()));
        for (png_bytep row : starts) shrinker.Add(row);
    } else {
        for (int y = 0; y < height; ++y) {
            png_read_row(png, starts.front(), nullptr);
            shrinker.Add(starts.front());
        }
    }
    return true;
}

std::optional<Bitmap> DecodePng(std::string_view bytes, std::string_view source, int largestSide) {
    PngInput input{bytes};
    struct Reader {
        ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }
        png_structp png;
        png_infop info = png ? png_create_info_struct(png) : nullptr;
    } reader{png_create_read_struct(PNG_LIBPNG_VER_STRING, &input, FailPng, [](png_structp, png_const_charp) {})};
    png_structp png = reader.png;
    png_infop info = reader.info;
    if (!png || !info) return Refuse(source, "there is not enough memory");

    uint32_t width = 0, height = 0;
    int depth = 0, colorType = 0, interlacing = 0;
    const auto readHeader = [&] {
        if (setjmp(png_jmpbuf(png))) return false;
        png_set_read_fn(png, &input, ReadPngBytes);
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
    if (!readHeader()) return Refuse(source, input.error);
    if (IsAbsurd(width, height)) return RefuseSize(source, width, height);
    const bool isInterlaced = interlacing != PNG_INTERLACE_NONE;
    if (isInterlaced && int64_t{width} * height > kMostInterlacedPixels) {
        return Refuse(source, fmt::format("it is an interlaced PNG of {} x {}, and one of more than {} pixels cannot "
                                          "be read; saved without interlacing it can",
                                          width, height, kMostInterlacedPixels));
    }

    const bool hasAlpha = png_get_channels(png, info) == 4;
    const size_t rowBytes = png_get_rowbytes(png, info);
    if (rowBytes != width * (hasAlpha ? 4u : 3u)) return Refuse(source, "its pixels do not become 8-bit colours");
    const auto [newWidth, newHeight] = ScaledToFit(width, height, largestSide);
    Bitmap bitmap(newWidth, newHeight, hasAlpha ? PixelFormat::RGBA32 : PixelFormat::RGB24);
    RowShrinker shrinker(width, height, bitmap);
    std::vector<uint8_t> rows(rowBytes * (isInterlaced ? height : 1));
    std::vector<png_bytep> starts(isInterlaced ? height : 1);
    for (size_t y = 0; y < starts.size(); ++y) starts[y] = &rows[y * rowBytes];
    if (!ReadPngRows(png, isInterlaced, starts, shrinker, static_cast<int>(height))) {
        return Refuse(source, input.error);
    }
    return bitmap;
}

/// Whether the segments before a JPEG's picture data may hold an Exif one, in which cameras note how they were held.
/// A picture without one needs no Exif library; a file laid out in an unexpected way is left to the library to read.
bool MayHaveExif(std::string_view jpeg) {
    size_t at = 2;
    while (at + 4 <= jpeg.size()) {
        if (static_cast<uint8_t>(jpeg[at]) != 0xFF) return true;
        const auto marker = static_cast<uint8_t>(jpeg[at + 1]);
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker == 0xDA) return false;
        if (marker == 0xE1 && jpeg.substr(at + 4, 6) == std::string_view("Exif\0\0", 6)) return true;
        at += 2 + (static_cast<size_t>(static_cast<uint8_t>(jpeg[at + 2])) << 8 | static_cast<uint8_t>(jpeg[at + 3]));
    }
    return true;
}

/// 1 is upright; 2 to 8 are the mirrored and turned ways in which a camera may have been held.
int ExifOrientation(std::string_view jpeg) {
    if (!MayHaveExif(jpeg)) return 1;
    static const auto unref = PINTU_LATE("libexif.so.12", exif_data_unref);
    const std::unique_ptr<ExifData, decltype(unref)> exif(
        PINTU_LATE("libexif.so.12", exif_data_new_from_data)(reinterpret_cast<const unsigned char*>(jpeg.data()),
                                                             jpeg.size()),
        unref);
    const ExifEntry* entry =
        exif ? PINTU_LATE("libexif.so.12", exif_content_get_entry)(exif->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION)
             : nullptr;
    if (!entry || entry->size < 2) return 1;
    return PINTU_LATE("libexif.so.12", exif_get_short)(
        entry->data, PINTU_LATE("libexif.so.12", exif_data_get_byte_order)(exif.get()));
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

/// What a JPEG's markers say before its first scan: enough to know what decoding it costs.
struct JpegLayout {
    struct Component {
        int across = 1;
        int down = 1;
    };
    /// Print software's marker, under which the inks of four-colour pictures are stored inverted.
    bool hasAdobeMarker = false;
    bool isProgressive = false;
    int64_t width = 0;
    int64_t height = 0;
    std::vector<Component> components;
    size_t componentsInFirstScan = 0;

    /// A progressive file, or one whose first scan leaves components for later ones, is decoded from coefficients of
    /// the whole picture, kept until its last scan. Counted as the decoder lays them out: whole blocks of 8 x 8
    /// samples, padded to whole units of each component's sampling.
    int64_t BufferedBytes() const {
        if (!isProgressive && componentsInFirstScan >= components.size()) return 0;
        int most[2] = {1, 1};
        for (const Component& part : components) {
            most[0] = std::max(most[0], part.across);
            most[1] = std::max(most[1], part.down);
        }
        const auto blocks = [](int64_t side, int factor, int mostFactor) {
            const int64_t count = (side * factor + 8 * mostFactor - 1) / (8 * mostFactor);
            return (count + factor - 1) / factor * factor;
        };
        int64_t bytes = 0;
        for (const Component& part : components) {
            bytes += blocks(width, part.across, most[0]) * blocks(height, part.down, most[1]) * 64 * 2;
        }
        return bytes;
    }
};

JpegLayout ReadJpegLayout(std::string_view bytes) {
    JpegLayout layout;
    const auto byteAt = [&bytes](size_t at) { return at < bytes.size() ? static_cast<uint8_t>(bytes[at]) : 0; };
    const auto wordAt = [&byteAt](size_t at) { return byteAt(at) << 8 | byteAt(at + 1); };
    for (size_t at = 2; at + 4 <= bytes.size() && byteAt(at) == 0xFF;) {
        const uint8_t marker = byteAt(at + 1);
        if (marker == 0xFF) {
            ++at;  // Fill.
            continue;
        }
        if (marker == 0xDA) {  // The first scan starts.
            layout.componentsInFirstScan = byteAt(at + 4);
            break;
        }
        const size_t length = wordAt(at + 2);
        // The frame headers are C0 to CF, except for the tables that share their range.
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame && length >= 8) {
            layout.isProgressive = (marker & 0x03) == 0x02;
            layout.height = wordAt(at + 5);
            layout.width = wordAt(at + 7);
            layout.components.clear();
            for (size_t part = 0, count = byteAt(at + 9); part < count && 8 + 3 * part + 3 <= length; ++part) {
                const uint8_t sampling = byteAt(at + 11 + 3 * part);
                layout.components.push_back({std::max(sampling >> 4, 1), std::max(sampling & 0x0F, 1)});
            }
        }
        if (marker == 0xEE && length >= 14 && bytes.substr(at + 4, 5) == "Adobe") layout.hasAdobeMarker = true;
        at += 2 + length;
    }
    return layout;
}

/// Four inks to three colours, in place: each colour is what its ink leaves of white, times what the black leaves.
void InksToRgb(std::vector<uint8_t>& pixels, bool isInverted) {
    size_t to = 0;
    for (size_t from = 0; from + 4 <= pixels.size(); from += 4, to += 3) {
        int left[4];
        for (int part = 0; part < 4; ++part) left[part] = isInverted ? pixels[from + part] : 255 - pixels[from + part];
        for (int part = 0; part < 3; ++part)
            pixels[to + part] = static_cast<uint8_t>((left[part] * left[3] + 127) / 255);
    }
    // The room of the fourth byte stays with the vector, which saves holding both at once.
    pixels.resize(to);
}

std::optional<Bitmap> DecodeJpeg(std::string_view bytes, std::string_view source, int largestSide) {
    const Jpeg jpeg(tjInitDecompress(), tjDestroy);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    int width = 0, height = 0, sampling = 0, colorSpace = 0;
    if (tjDecompressHeader3(jpeg.get(), data, bytes.size(), &width, &height, &sampling, &colorSpace) != 0) {
        return Refuse(source, tjGetErrorStr2(jpeg.get()));
    }
    if (IsAbsurd(width, height)) return RefuseSize(source, width, height);
    const JpegLayout layout = ReadJpegLayout(bytes);
    if (const int64_t buffered = layout.BufferedBytes(); buffered > kMostBufferedBytes) {
        const char* kind = layout.isProgressive ? "progressive JPEG" : "JPEG of several scans";
        return Refuse(source,
                      fmt::format("it is a {} of {} x {}, whose decoding would hold {} MB; one of at most {} MB "
                                  "can be read, or the same photo saved as baseline",
                                  kind, width, height, buffered / 1'000'000, kMostBufferedBytes / 1'000'000));
    }

    // The decoder can leave out detail that would be scaled away anyway: it gives the least of its sizes, in eighths,
    // that is not below the one wanted.
    tjscalingfactor scale{1, 1};
    int scaleCount = 0;
    const tjscalingfactor* scales = tjGetScalingFactors(&scaleCount);
    for (int i = 0; scales && i < scaleCount; ++i) {
        const tjscalingfactor other = scales[i];
        const bool isSmaller = other.num * scale.denom < scale.num * other.denom;
        if (isSmaller && TJSCALED(std::max(width, height), other) >= largestSide) scale = other;
    }
    // Pictures made for print come as inks, which the decoder gives as they are.
    const bool isInks = colorSpace == TJCS_CMYK || colorSpace == TJCS_YCCK;
    Bitmap bitmap;
    bitmap.width = TJSCALED(width, scale);
    bitmap.height = TJSCALED(height, scale);
    bitmap.format = PixelFormat::RGB24;
    bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height * (isInks ? 4 : 3));
    // Some copies and sync tools leave out the two bytes that end the file, after its every row. Given them back, the
    // decoder reads such a file whole; one that is cut short among its rows meets the end there, and says so.
    std::string ended;
    std::string_view whole = bytes;
    if (!bytes.ends_with("\xFF\xD9")) {
        ended.reserve(bytes.size() + 2);
        whole = ended.append(bytes).append("\xFF\xD9");
    }
    if (tjDecompress2(jpeg.get(), reinterpret_cast<const unsigned char*>(whole.data()), whole.size(),
                      bitmap.pixels.data(), bitmap.width, 0, bitmap.height, isInks ? TJPF_CMYK : TJPF_RGB,
                      TJFLAG_BOTTOMUP | TJFLAG_LIMITSCANS) != 0) {
        // Many cameras write files that draw a harmless warning; one that is cut short is damaged.
        const std::string_view reason = tjGetErrorStr2(jpeg.get());
        if (tjGetErrorCode(jpeg.get()) == TJERR_FATAL || Contains(reason, "remature end"))
            return Refuse(source, reason);
    }
    ended = {};
    if (isInks) InksToRgb(bitmap.pixels, layout.hasAdobeMarker);
    return Upright(std::move(bitmap), ExifOrientation(bytes));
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
    auto bitmap = bytes.starts_with("\x89PNG")    ? DecodePng(bytes, source, largestSide)
                  : bytes.starts_with("\xFF\xD8") ? DecodeJpeg(bytes, source, largestSide)
                                                  : Refuse(source, "it is neither PNG nor JPEG");
    if (!bitmap || std::max(bitmap->width, bitmap->height) <= largestSide) return bitmap;
    const auto [width, height] = ScaledToFit(bitmap->width, bitmap->height, largestSide);
    return bitmap->Resized(width, height);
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
