#include "engine/render/JpegCodec.h"

// clang-format off
// The JPEG decoder's headers need the standard streams before them.
#include <cstdio>
#include <jerror.h>
#include <jpeglib.h>
// clang-format on
#include <turbojpeg.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/LateLibrary.h"
#include "engine/core/Log.h"
#include "engine/render/ExifTurn.h"
#include "engine/render/JpegLayout.h"
#include "engine/render/PictureRead.h"
#include "engine/render/PremultipliedAlpha.h"

namespace pintu {
namespace {

using Jpeg = std::unique_ptr<void, int (*)(tjhandle)>;
/// Only encoding needs it, which no first screen does.
#define LIBJPEG(function) PINTU_LATE("libturbojpeg.so.0", function)

/// The JPEG decoder's state, which reads its file a block at a time. A failure jumps out of the decoder, back into the
/// member of this that called it, over none but the decoder's own frames.
struct JpegReader {
    /// A picture of more scans than this is a trap more than a photo: each scan goes over the whole picture again.
    static constexpr int kMostScans = 500;

    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_source_mgr input{};
    jpeg_progress_mgr progress{};
    PictureRead* read = nullptr;
    std::jmp_buf jump{};
    /// The two bytes that end a JPEG have been given in place of the file's end.
    bool hasGivenEnd = false;
    /// The decoder met the end of the file before its last row.
    bool isCutShort = false;
    bool isLeft = false;
    bool isTooManyScans = false;
    /// The camera's segment of Exif, at most the 64 KB of one segment.
    std::vector<char> exif;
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

    /// Many cameras write files that draw a harmless warning; one that is cut short is damaged, and says so. A file
    /// that lost bytes inside one of its restart segments meets the next segment's marker early: the decoder fills the
    /// rest of that segment, which shows as one smeared band, and goes on. Only the end of the file, or an end marker
    /// before the last row, cuts it short.
    static void Warn(j_common_ptr info, int level) {
        if (level >= 0) return;
        JpegReader& reader = Of(info);
        const int code = info->err->msg_code;
        const bool isEnd = code == JWRN_JPEG_EOF || (code == JWRN_HIT_MARKER && reader.info.unread_marker == JPEG_EOI);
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
        size_t count = reader.read->Read(reader.block, sizeof reader.block);
        if (count == 0) {
            if (reader.read->isBroken) {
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
        if (reader.read->isStopped()) {
            reader.isLeft = true;
            std::longjmp(reader.jump, 1);
        }
        if (reader.info.input_scan_number > kMostScans) {
            std::snprintf(reader.error, sizeof reader.error, "it has more than %d scans", kMostScans);
            reader.isTooManyScans = true;
            std::longjmp(reader.jump, 1);
        }
    }

    explicit JpegReader(PictureRead& from) : read(&from) {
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

    unsigned char NextByte() {
        if (input.bytes_in_buffer == 0) Fill(&info);
        --input.bytes_in_buffer;
        return *input.next_input_byte++;
    }

    /// Keeps the camera's segment of Exif, the first that says it is one, and passes over every other APP1 segment as
    /// it is read: a file may hold any number of them, and only that one is needed, for how the camera was held.
    static boolean KeepExif(j_decompress_ptr info) {
        JpegReader& reader = Of(info);
        const unsigned high = reader.NextByte();
        long left = static_cast<long>(high << 8 | reader.NextByte()) - 2;
        if (reader.exif.empty() && left >= static_cast<long>(ExifTurn::kHeader.size())) {
            char header[ExifTurn::kHeader.size()];
            for (char& byte : header) byte = static_cast<char>(reader.NextByte());
            left -= static_cast<long>(sizeof header);
            if (std::string_view(header, sizeof header) == ExifTurn::kHeader) {
                reader.exif.assign(header, header + sizeof header);
                reader.exif.resize(sizeof header + left);
                for (size_t at = sizeof header; at < reader.exif.size();) {
                    if (reader.input.bytes_in_buffer == 0) Fill(info);
                    const size_t count = std::min(reader.input.bytes_in_buffer, reader.exif.size() - at);
                    std::memcpy(&reader.exif[at], reader.input.next_input_byte, count);
                    reader.input.next_input_byte += count;
                    reader.input.bytes_in_buffer -= count;
                    at += count;
                }
                return TRUE;
            }
        }
        if (left > 0) Skip(info, left);
        return TRUE;
    }

    /// Up to the first scan, keeping the camera's marker that says how it was held.
    bool ReadHeader() {
        if (setjmp(jump)) return false;
        jpeg_create_decompress(&info);
        info.src = &input;
        info.progress = &progress;
        jpeg_set_marker_processor(&info, JPEG_APP0 + 1, KeepExif);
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

    /// As `ExifTurn::OrientationOf`, from the camera's marker that `ReadHeader` kept. A photo without that marker is
    /// upright, and needs no Exif library.
    int Orientation() const { return exif.empty() ? 1 : ExifTurn::OrientationOf({exif.data(), exif.size()}); }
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

Bitmap OverWhite(Bitmap bitmap) {
    Premultiply(bitmap);
    for (size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        for (size_t part = 0; part < 3; ++part) bitmap.pixels[i + part] += 255 - bitmap.pixels[i + 3];
    }
    return bitmap;
}

}  // namespace

std::optional<Bitmap> JpegCodec::Decode(PictureRead& read) {
    JpegReader reader(read);
    if (!reader.ReadHeader()) return read.Refuse(reader.error);
    const int width = static_cast<int>(reader.info.image_width), height = static_cast<int>(reader.info.image_height);
    if (PictureRead::IsAbsurd(width, height)) return read.RefuseSize(width, height);
    const JpegLayout layout = JpegLayout::Of(reader.info);
    const int orientation = reader.Orientation();
    if (const int64_t buffered = layout.BufferedBytes(); buffered > kMostBufferedBytes) {
        const char* kind = layout.isProgressive ? "progressive JPEG" : "JPEG of several scans";
        return read.RefuseAsTooLarge(
            fmt::format("it is a {} of {} x {}, whose decoding would hold {} MB; one of at most {} MB "
                        "can be read, or the same photo saved as baseline",
                        kind, width, height, buffered / 1'000'000, kMostBufferedBytes / 1'000'000));
    }

    // The decoder can leave out detail that would be scaled away anyway: it gives the least of its sizes, in eighths,
    // that is not below the one wanted.
    tjscalingfactor scale{1, 1};
    for (int eighths = 1; eighths < 8; ++eighths) {
        const tjscalingfactor other{eighths, 8};
        if (TJSCALED(std::max(width, height), other) >= read.largestSide) {
            scale = other;
            break;
        }
    }
    // Pictures made for print come as inks, which the decoder gives as they are.
    const bool isInks = reader.info.jpeg_color_space == JCS_CMYK || reader.info.jpeg_color_space == JCS_YCCK;
    if (!reader.Start(scale, isInks ? JCS_CMYK : JCS_EXT_RGB)) return read.Refuse(reader.error);
    Bitmap bitmap;
    bitmap.width = static_cast<int>(reader.info.output_width);
    bitmap.height = static_cast<int>(reader.info.output_height);
    bitmap.format = PixelFormat::RGB24;
    bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height * (isInks ? 4 : 3));
    if (!reader.ReadRows(bitmap.pixels)) {
        if (reader.isLeft) return read.Leave();
        return reader.isTooManyScans ? read.RefuseAsTooLarge(reader.error) : read.Refuse(reader.error);
    }
    if (reader.isCutShort) return read.Refuse(reader.warning);
    if (isInks) InksToRgb(bitmap.pixels, layout.hasAdobeMarker);
    return ExifTurn::Upright(std::move(bitmap), orientation);
}

Bytes JpegCodec::Encode(const Bitmap& bitmap, int quality) {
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
