// PNG and JPEG, in and out.

// clang-format off
// The JPEG decoder's headers need the standard streams before them.
#include <cstdio>
#include <jerror.h>
#include <jpeglib.h>
// clang-format on
#include <libexif/exif-data.h>
#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <csetjmp>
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
/// Only encoding needs it, which no first screen does.
#define LIBJPEG(function) PINTU_LATE("libturbojpeg.so.0", function)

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

/// Where a picture's bytes come from: memory, or a file read a block at a time, so that a photo never costs its
/// file's size. Of a file, `bytes` holds its first bytes, already read to tell its format. Plain data only: a failing
/// read jumps back over whatever stands between.
struct Source {
    std::string_view bytes;
    std::FILE* file = nullptr;
    size_t at = 0;
    /// Set when the file failed to give what it holds, as a disk may; it is not then cut short.
    bool isBroken = false;

    /// Up to `size` bytes; fewer only at the end or when the file is broken.
    size_t Read(void* into, size_t size) {
        size_t count = std::min(size, bytes.size() - at);
        std::memcpy(into, bytes.data() + at, count);
        at += count;
        if (file && count < size) {
            count += std::fread(static_cast<char*>(into) + count, 1, size - count, file);
            isBroken = isBroken || std::ferror(file);
        }
        return count;
    }
};

/// A decode that `stop` ended gives none, and no error: whoever asked has gone.
std::nullopt_t Leave(std::string_view source) {
    LOG_DEBUG("the decoding of the picture {} was left", source);
    return std::nullopt;
}

struct PngInput {
    Source& bytes;
    const std::stop_token& stop;
    bool isLeft = false;
    char error[200] = "";
};

void ReadPngBytes(png_structp png, png_bytep data, size_t size) {
    auto& input = *static_cast<PngInput*>(png_get_io_ptr(png));
    if (input.bytes.Read(data, size) < size) {
        png_error(png, input.bytes.isBroken ? "the file cannot be read" : "it is cut short");
    }
}

[[noreturn]] void FailPng(png_structp png, png_const_charp message) {
    auto& input = *static_cast<PngInput*>(png_get_error_ptr(png));
    std::snprintf(input.error, sizeof input.error, "%s", message);
    png_longjmp(png, 1);
}

/// Gives the rows to `shrinker`, from the top, until `input.stop` asks for an end. `starts` points into `rows`: at its
/// one row, or at all of them when the file is interlaced. Everything with a destructor belongs to the caller, since a
/// failing read jumps out of here.
bool ReadPngRows(png_structp png, PngInput& input, bool isInterlaced, const std::vector<png_bytep>& starts,
                 RowShrinker& shrinker, int height) {
    if (setjmp(png_jmpbuf(png))) return false;
    if (isInterlaced) {
        png_read_image(png, const_cast<png_bytepp>(starts.data()));
        for (png_bytep row : starts) shrinker.Add(row);
    } else {
        for (int y = 0; y < height; ++y) {
            if (input.stop.stop_requested()) {
                input.isLeft = true;
                return false;
            }
            png_read_row(png, starts.front(), nullptr);
            shrinker.Add(starts.front());
        }
    }
    return true;
}

std::optional<Bitmap> DecodePng(Source& bytes, std::string_view source, int largestSide, const std::stop_token& stop) {
    PngInput input{bytes, stop};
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
    if (!ReadPngRows(png, input, isInterlaced, starts, shrinker, static_cast<int>(height))) {
        return input.isLeft ? Leave(source) : Refuse(source, input.error);
    }
    return bitmap;
}

/// 1 is upright; 2 to 8 are the mirrored and turned ways in which a camera may have been held. Only a photo that
/// carries the camera's marker asks, so the Exif library loads for those alone.
int ExifOrientation(std::string_view jpeg) {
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

JpegLayout LayoutOf(const jpeg_decompress_struct& info) {
    JpegLayout layout{.hasAdobeMarker = info.saw_Adobe_marker != 0,
                      .isProgressive = info.progressive_mode != 0,
                      .width = info.image_width,
                      .height = info.image_height,
                      .componentsInFirstScan = static_cast<size_t>(info.comps_in_scan)};
    for (int part = 0; part < info.num_components; ++part) {
        layout.components.push_back({info.comp_info[part].h_samp_factor, info.comp_info[part].v_samp_factor});
    }
    return layout;
}

/// The JPEG decoder's state, which reads its file a block at a time. A failure jumps out of the decoder, back into the
/// member of this that called it, over none but the decoder's own frames.
struct JpegReader {
    /// A picture of more scans than this is a trap more than a photo: each scan goes over the whole picture again.
    static constexpr int kMostScans = 500;

    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_source_mgr input{};
    jpeg_progress_mgr progress{};
    Source* bytes = nullptr;
    const std::stop_token* stop = nullptr;
    std::jmp_buf jump{};
    /// The two bytes that end a JPEG have been given in place of the file's end.
    bool hasGivenEnd = false;
    /// The decoder met the end of the file before its last row.
    bool isCutShort = false;
    bool isLeft = false;
    char warning[JMSG_LENGTH_MAX] = "";
    char error[JMSG_LENGTH_MAX] = "";
    unsigned char block[1 << 16]{};

    static JpegReader& Of(j_common_ptr info) { return *static_cast<JpegReader*>(info->client_data); }
    static JpegReader& Of(j_decompress_ptr info) { return *static_cast<JpegReader*>(info->client_data); }

    [[noreturn]] static void Fail(j_common_ptr info) {
        JpegReader& reader = Of(info);
        info->err->format_message(info, reader.error);
        std::longjmp(reader.jump, 1);
    }

    /// Many cameras write files that draw a harmless warning; one that is cut short is damaged, and says so.
    static void Warn(j_common_ptr info, int level) {
        if (level >= 0) return;
        JpegReader& reader = Of(info);
        const bool isEnd = info->err->msg_code == JWRN_JPEG_EOF || info->err->msg_code == JWRN_HIT_MARKER;
        if (info->err->num_warnings++ == 0 || (isEnd && !reader.isCutShort)) {
            info->err->format_message(info, reader.warning);
        }
        reader.isCutShort = reader.isCutShort || isEnd;
    }

    /// Some copies and sync tools leave out the two bytes that end the file, after its every row. Given them at the
    /// file's end, the decoder reads such a file whole; one that is cut short among its rows meets the end there, and
    /// says so.
    static boolean Fill(j_decompress_ptr info) {
        JpegReader& reader = Of(info);
        size_t count = reader.bytes->Read(reader.block, sizeof reader.block);
        if (count == 0) {
            if (reader.bytes->isBroken) {
                std::snprintf(reader.error, sizeof reader.error, "the file cannot be read");
                std::longjmp(reader.jump, 1);
            }
            if (reader.hasGivenEnd) WARNMS(info, JWRN_JPEG_EOF);
            reader.block[0] = 0xFF;
            reader.block[1] = JPEG_EOI;
            count = 2;
            reader.hasGivenEnd = true;
        }
        reader.input.next_input_byte = reader.block;
        reader.input.bytes_in_buffer = count;
        return TRUE;
    }

    static void Skip(j_decompress_ptr info, long count) {
        JpegReader& reader = Of(info);
        for (; count > static_cast<long>(reader.input.bytes_in_buffer); Fill(info)) {
            count -= static_cast<long>(reader.input.bytes_in_buffer);
        }
        if (count <= 0) return;
        reader.input.next_input_byte += count;
        reader.input.bytes_in_buffer -= count;
    }

    /// Called on every few rows, and between the scans that a picture of several scans takes in before its first row:
    /// where a decode that is no longer wanted ends.
    static void Progress(j_common_ptr common) {
        JpegReader& reader = Of(common);
        if (reader.stop->stop_requested()) {
            reader.isLeft = true;
            std::longjmp(reader.jump, 1);
        }
        if (reader.info.input_scan_number > kMostScans) {
            std::snprintf(reader.error, sizeof reader.error, "it has more than %d scans", kMostScans);
            std::longjmp(reader.jump, 1);
        }
    }

    JpegReader(Source& from, const std::stop_token& until) : bytes(&from), stop(&until) {
        info.err = jpeg_std_error(&errors);
        errors.error_exit = Fail;
        errors.emit_message = Warn;
        info.client_data = this;
        input.init_source = [](j_decompress_ptr) {};
        input.fill_input_buffer = Fill;
        input.skip_input_data = Skip;
        input.resync_to_restart = jpeg_resync_to_restart;
        input.term_source = [](j_decompress_ptr) {};
        progress.progress_monitor = Progress;
    }
    JpegReader(const JpegReader&) = delete;
    ~JpegReader() { jpeg_destroy_decompress(&info); }

    /// Up to the first scan, keeping the camera's marker that says how it was held.
    bool ReadHeader() {
        if (setjmp(jump)) return false;
        jpeg_create_decompress(&info);
        info.src = &input;
        info.progress = &progress;
        jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
        jpeg_read_header(&info, TRUE);
        return true;
    }

    bool Start(const tjscalingfactor& scale, J_COLOR_SPACE colours) {
        if (setjmp(jump)) return false;
        info.scale_num = scale.num;
        info.scale_denom = scale.denom;
        info.out_color_space = colours;
        jpeg_calc_output_dimensions(&info);
        return true;
    }

    /// Into `pixels`, from the bottom row up, as bitmaps hold them.
    bool ReadRows(std::vector<uint8_t>& pixels) {
        if (setjmp(jump)) return false;
        jpeg_start_decompress(&info);
        const size_t rowBytes = size_t{info.output_width} * info.output_components;
        while (info.output_scanline < info.output_height) {
            JSAMPROW rows[16];
            const JDIMENSION count = std::min<JDIMENSION>(16, info.output_height - info.output_scanline);
            for (JDIMENSION row = 0; row < count; ++row) {
                rows[row] = &pixels[(info.output_height - 1 - info.output_scanline - row) * rowBytes];
            }
            jpeg_read_scanlines(&info, rows, count);
        }
        jpeg_finish_decompress(&info);
        return true;
    }

    /// As `ExifOrientation`, from the camera's marker that `ReadHeader` kept; asked before the rows, since the end of
    /// the decode frees the markers. A photo without that marker is upright, and needs no Exif library.
    int Orientation() const {
        for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
            if (marker->data_length >= 6 && std::memcmp(marker->data, "Exif\0\0", 6) == 0) {
                // As the marker stands in the file, which is where the reader looks for it.
                std::vector<unsigned char> file{0xFF, 0xD8, 0xFF, JPEG_APP0 + 1};
                file.push_back(static_cast<unsigned char>((marker->data_length + 2) >> 8));
                file.push_back(static_cast<unsigned char>(marker->data_length + 2));
                file.insert(file.end(), marker->data, marker->data + marker->data_length);
                return ExifOrientation({reinterpret_cast<const char*>(file.data()), file.size()});
            }
        }
        return 1;
    }
};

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

std::optional<Bitmap> DecodeJpeg(Source& bytes, std::string_view source, int largestSide, const std::stop_token& stop) {
    JpegReader reader(bytes, stop);
    if (!reader.ReadHeader()) return Refuse(source, reader.error);
    const int width = static_cast<int>(reader.info.image_width), height = static_cast<int>(reader.info.image_height);
    if (IsAbsurd(width, height)) return RefuseSize(source, width, height);
    const JpegLayout layout = LayoutOf(reader.info);
    const int orientation = reader.Orientation();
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
    for (int eighths = 1; eighths < 8; ++eighths) {
        const tjscalingfactor other{eighths, 8};
        if (TJSCALED(std::max(width, height), other) >= largestSide) {
            scale = other;
            break;
        }
    }
    // Pictures made for print come as inks, which the decoder gives as they are.
    const bool isInks = reader.info.jpeg_color_space == JCS_CMYK || reader.info.jpeg_color_space == JCS_YCCK;
    if (!reader.Start(scale, isInks ? JCS_CMYK : JCS_EXT_RGB)) return Refuse(source, reader.error);
    Bitmap bitmap;
    bitmap.width = static_cast<int>(reader.info.output_width);
    bitmap.height = static_cast<int>(reader.info.output_height);
    bitmap.format = PixelFormat::RGB24;
    bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height * (isInks ? 4 : 3));
    if (!reader.ReadRows(bitmap.pixels)) return reader.isLeft ? Leave(source) : Refuse(source, reader.error);
    if (reader.isCutShort) return Refuse(source, reader.warning);
    if (isInks) InksToRgb(bitmap.pixels, layout.hasAdobeMarker);
    return Upright(std::move(bitmap), orientation);
}

Bitmap OverWhite(Bitmap bitmap) {
    Premultiply(bitmap);
    for (size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        for (size_t part = 0; part < 3; ++part) bitmap.pixels[i + part] += 255 - bitmap.pixels[i + 3];
    }
    return bitmap;
}

std::optional<Bitmap> Decode(Source& bytes, std::string_view source, int largestSide, const std::stop_token& stop) {
    auto bitmap = bytes.bytes.starts_with("\x89PNG")    ? DecodePng(bytes, source, largestSide, stop)
                  : bytes.bytes.starts_with("\xFF\xD8") ? DecodeJpeg(bytes, source, largestSide, stop)
                                                        : Refuse(source, "it is neither PNG nor JPEG");
    if (!bitmap || std::max(bitmap->width, bitmap->height) <= largestSide) return bitmap;
    const auto [width, height] = ScaledToFit(bitmap->width, bitmap->height, largestSide);
    return bitmap->Resized(width, height);
}

}  // namespace

std::optional<Bitmap> DecodePicture(std::string_view bytes, std::string_view source, int largestSide) {
    Source from{bytes};
    return Decode(from, source, largestSide, {});
}

std::optional<Bitmap> DecodePictureFile(std::FILE* file, std::string_view source, int largestSide,
                                        const std::stop_token& stop) {
    // Enough to tell the format; the decoders read these again before the rest of the file.
    char start[8];
    Source from{{start, std::fread(start, 1, sizeof start, file)}, file};
    from.isBroken = std::ferror(file);
    return Decode(from, source, largestSide, stop);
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
    const Jpeg jpeg(LIBJPEG(tjInitCompress)(), LIBJPEG(tjDestroy));
    unsigned long size = LIBJPEG(tjBufSize)(opaque.width, opaque.height, TJSAMP_444);
    Bytes bytes(size, '\0');
    auto* buffer = reinterpret_cast<unsigned char*>(bytes.data());
    if (LIBJPEG(tjCompress2)(jpeg.get(), opaque.pixels.data(), opaque.width, 0, opaque.height, TJPF_RGBX, &buffer,
                             &size, TJSAMP_444, quality, TJFLAG_BOTTOMUP | TJFLAG_NOREALLOC) != 0) {
        LOG_ERROR("cannot encode a JPEG: {}", LIBJPEG(tjGetErrorStr2)(jpeg.get()));
        return {};
    }
    return bytes.substr(0, size);
}

}  // namespace pintu
