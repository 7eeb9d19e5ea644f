/*
 * Encodes pictures as PNG and JPEG in memory and alters the bytes of finished files. The writers
 * ask the paint function for one pixel at a time and keep only one row of samples, while the file
 * grows in memory. A palette or interlaced PNG asks for the same pixel more than once, so the
 * paint must answer the same each time. The functions that alter files copy no pixels: they
 * overwrite or insert bytes near the front, and rely on the fixed layout there.
 */
#include "support/PictureFiles.h"

#include <png.h>
// The compression library's header needs the standard types declared first.
#include <jpeglib.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace pintu::pictures {
namespace {

// The library requires that its error handler never return, so this one throws.
[[noreturn]] void Fail(png_structp, png_const_charp message) {
    throw std::runtime_error(std::string("cannot write the PNG: ") + message);
}

void Append(png_structp png, png_bytep data, size_t size) {
    static_cast<Bytes*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

/// One sample as stored at the depth: the widest ones big-endian, the narrow ones one to a byte, packed by the library.
void PutSample(std::vector<png_byte>& row, uint8_t value, int bitDepth) {
    // Multiplying by 257 repeats the byte, so that 255 becomes 65535, the full range.
    if (bitDepth == 16) {
        const int wide = value * 257;
        row.push_back(static_cast<png_byte>(wide >> 8));
        row.push_back(static_cast<png_byte>(wide & 0xFF));
    } else {
        const int most = (1 << bitDepth) - 1;
        // Adding 127 rounds to the nearest step: at depth 1, 127 gives 0 and 128 gives 1. At depth
        // 8 the value stays as it is.
        row.push_back(static_cast<png_byte>((value * most + 127) / 255));
    }
}

}  // namespace

Paint Gradient(int width, int height) {
    return [width, height](int x, int y) {
        // The divisor is at least 1, so a picture one pixel wide or high does not divide by zero.
        // At width 101, x = 50 gives 12750 / 100 = 127.
        return Rgba{static_cast<uint8_t>(int64_t{x} * 255 / std::max(width - 1, 1)),
                    static_cast<uint8_t>(int64_t{y} * 255 / std::max(height - 1, 1)), 200, 255};
    };
}

// Depends on nothing but the position, so repeated passes see the same picture. The products wrap
// around, as unsigned arithmetic allows.
Rgba Noise(int x, int y) {
    uint32_t mixed = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u;
    mixed ^= mixed >> 15;
    mixed *= 0x2C1B3C6Du;
    mixed ^= mixed >> 12;
    return {static_cast<uint8_t>(mixed), static_cast<uint8_t>(mixed >> 8), static_cast<uint8_t>(mixed >> 16), 255};
}

Bytes WritePng(int width, int height, PngKind kind, const Paint& paint) {
    std::map<Rgba, int> indexOf;
    std::vector<png_color> palette;
    std::vector<png_byte> alphas;
    if (kind.colorType == PNG_COLOR_TYPE_PALETTE) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Rgba color = paint(x, y);
                // The size before the push is the new colour's index, so map and palette stay in
                // step. Alpha is part of the key: one colour at two opacities takes two entries.
                if (!indexOf.try_emplace(color, static_cast<int>(palette.size())).second) continue;
                if (palette.size() == 256) throw std::runtime_error("a palette holds at most 256 colours");
                palette.push_back({color[0], color[1], color[2]});
                alphas.push_back(color[3]);
            }
        }
    }

    // The destructor frees both structs when an exception leaves the function too. The order of
    // the members matters, as info is made from png.
    struct Writer {
        ~Writer() { png_destroy_write_struct(&png, &info); }
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, nullptr);
        png_infop info = png_create_info_struct(png);
    } writer;
    const auto png = writer.png;
    const auto info = writer.info;
    Bytes file;
    png_set_write_fn(png, &file, Append, nullptr);
    png_set_IHDR(png, info, width, height, kind.bitDepth, kind.colorType,
                 kind.isInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!palette.empty()) {
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        if (std::ranges::any_of(alphas, [](png_byte alpha) { return alpha < 255; })) {
            png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
        }
    }
    png_write_info(png, info);
    // Lets the rows below hold one sample per byte at any narrow depth; the library packs the
    // bits.
    if (kind.bitDepth < 8) png_set_packing(png);

    // Interlacing takes seven passes. Each must be given every row at full width, and the library
    // picks out the pixels that belong to the pass.
    const int passes = kind.isInterlaced ? png_set_interlace_handling(png) : 1;
    const bool isGrey = !(kind.colorType & PNG_COLOR_MASK_COLOR), hasAlpha = kind.colorType & PNG_COLOR_MASK_ALPHA;
    std::vector<png_byte> row;
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < height; ++y) {
            row.clear();
            for (int x = 0; x < width; ++x) {
                const Rgba color = paint(x, y);
                if (kind.colorType == PNG_COLOR_TYPE_PALETTE) {
                    row.push_back(static_cast<png_byte>(indexOf.at(color)));
                    continue;
                }
                for (int part = 0; part < (isGrey ? 1 : 3); ++part) PutSample(row, color[part], kind.bitDepth);
                if (hasAlpha) PutSample(row, color[3], kind.bitDepth);
            }
            png_write_row(png, row.data());
        }
    }
    png_write_end(png, info);
    return file;
}

Bytes WriteJpeg(int width, int height, JpegColours colours, const Paint& paint, JpegKind kind) {
    jpeg_compress_struct compress{};
    jpeg_error_mgr errors{};
    compress.err = jpeg_std_error(&errors);
    errors.error_exit = [](j_common_ptr) { throw std::runtime_error("cannot write the JPEG"); };
    jpeg_create_compress(&compress);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // The library allocates the buffer, and the two variables are final only after
    // jpeg_finish_compress.
    jpeg_mem_dest(&compress, &buffer, &size);
    compress.image_width = width;
    compress.image_height = height;
    const bool isRgb = colours == JpegColours::Rgb;
    compress.input_components = isRgb ? 3 : 4;
    compress.in_color_space = isRgb ? JCS_RGB : JCS_CMYK;
    // Chooses by the input colour space, so that must be set first; it would reset the settings
    // below if it came after them.
    jpeg_set_defaults(&compress);
    if (!isRgb) {
        jpeg_set_colorspace(&compress, colours == JpegColours::InvertedYcck ? JCS_YCCK : JCS_CMYK);
        // Must follow jpeg_set_colorspace, which turns the marker on for both of these colour
        // spaces.
        compress.write_Adobe_marker = colours != JpegColours::Cmyk;
    }
    // TRUE keeps the quantization values within a byte even at low quality, so that sequential
    // files stay baseline and ClaimingJpegSize finds their frame marker.
    jpeg_set_quality(&compress, kind.quality, TRUE);
    compress.restart_in_rows = kind.restartRows;
    // So that flat areas keep their colours closely enough to test.
    for (int part = 0; part < compress.num_components; ++part) {
        // Factors are relative to the largest: 2 for the first component and 1 for the others
        // halves the others both ways, while 1 throughout leaves all at full resolution.
        const int factor = kind.isSubsampled && part == 0 ? 2 : 1;
        compress.comp_info[part].h_samp_factor = compress.comp_info[part].v_samp_factor = factor;
    }
    std::vector<jpeg_scan_info> scans;
    if (kind.scans == JpegKind::Scans::Progressive) jpeg_simple_progression(&compress);
    if (kind.scans == JpegKind::Scans::OnePerComponent) {
        for (int part = 0; part < compress.num_components; ++part) {
            scans.push_back({.comps_in_scan = 1, .component_index = {part}, .Ss = 0, .Se = 63, .Ah = 0, .Al = 0});
        }
        // The compressor keeps this pointer, so the vector must be complete by now and outlive the
        // compression.
        compress.scan_info = scans.data();
        compress.num_scans = static_cast<int>(scans.size());
    }
    jpeg_start_compress(&compress, TRUE);

    std::vector<JSAMPLE> row(static_cast<size_t>(width) * compress.input_components);
    while (compress.next_scanline < compress.image_height) {
        for (int x = 0; x < width; ++x) {
            const Rgba color = paint(x, static_cast<int>(compress.next_scanline));
            if (isRgb) {
                std::copy_n(color.begin(), 3, &row[x * 3]);
                continue;
            }
            // For the colour 200, 100, 0 the inks come to 0, 128, 255 and black 55; inverted they
            // are stored as 255, 127, 0 and 200. Pure black has no colour ink, which also avoids
            // dividing by zero.
            const float most = std::max({color[0], color[1], color[2]}) / 255.f;
            for (int part = 0; part < 4; ++part) {
                // The black takes what all three have in common; each colour ink the rest.
                const float ink = part == 3 ? 1 - most : most == 0.f ? 0 : 1 - color[part] / 255.f / most;
                const int stored = static_cast<int>(ink * 255 + 0.5f);
                row[x * 4 + part] = static_cast<JSAMPLE>(colours == JpegColours::Cmyk ? stored : 255 - stored);
            }
        }
        JSAMPROW rows[] = {row.data()};
        // Advances next_scanline, which moves the paint to the next row and ends the loop.
        jpeg_write_scanlines(&compress, rows, 1);
    }
    jpeg_finish_compress(&compress);
    jpeg_destroy_compress(&compress);
    Bytes file(reinterpret_cast<const char*>(buffer), size);
    // Destroying the compressor leaves the output buffer to the caller.
    free(buffer);
    return file;
}

// Walks the segments from behind the two-byte start marker. A segment's length counts its own two
// bytes but not its marker, so a length of 16 moves on by 18. In a baseline (C0) or progressive
// (C2) frame header, the height comes before the width, after the marker, the length and one byte
// of precision.
Bytes ClaimingJpegSize(Bytes jpeg, uint16_t width, uint16_t height) {
    for (size_t at = 2; at + 9 < jpeg.size();
         at += 2 + (static_cast<uint8_t>(jpeg[at + 2]) << 8 | static_cast<uint8_t>(jpeg[at + 3]))) {
        const auto marker = static_cast<uint8_t>(jpeg[at + 1]);
        if (marker != 0xC0 && marker != 0xC2) continue;
        jpeg[at + 5] = static_cast<char>(height >> 8);
        jpeg[at + 6] = static_cast<char>(height & 0xFF);
        jpeg[at + 7] = static_cast<char>(width >> 8);
        jpeg[at + 8] = static_cast<char>(width & 0xFF);
        return jpeg;
    }
    throw std::runtime_error("the JPEG has no frame header");
}

Bytes WithJpegSegments(Bytes jpeg, uint8_t marker, std::string_view data, int count) {
    if (data.size() + 2 > 0xFFFF) throw std::runtime_error("a JPEG segment holds at most 65533 bytes");
    // The length field counts itself: 4 bytes of data are announced as 6.
    const size_t length = data.size() + 2;
    Bytes segment{'\xFF', static_cast<char>(marker), static_cast<char>(length >> 8), static_cast<char>(length)};
    segment += data;
    Bytes segments;
    segments.reserve(segment.size() * count);
    for (int made = 0; made < count; ++made) segments += segment;
    return jpeg.insert(2, segments);
}

Bytes WithPngChunks(Bytes png, std::string_view type, std::string_view data, int count) {
    const auto bigEndian = [](uint32_t value) {
        return Bytes{static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
                     static_cast<char>(value)};
    };
    Bytes chunk = bigEndian(static_cast<uint32_t>(data.size())) + Bytes(type) + Bytes(data);
    uint32_t sum = 0xFFFFFFFF;
    // The checksum covers the type and the data but not the length, hence the start at 4. The
    // length in turn counts the data alone.
    for (size_t at = 4; at < chunk.size(); ++at) {
        sum ^= static_cast<uint8_t>(chunk[at]);
        for (int bit = 0; bit < 8; ++bit) sum = (sum >> 1) ^ (0xEDB88320 & (0 - (sum & 1)));
    }
    chunk += bigEndian(~sum);
    Bytes chunks;
    chunks.reserve(chunk.size() * count);
    for (int made = 0; made < count; ++made) chunks += chunk;
    // The signature and the header's chunk.
    return png.insert(8 + 25, chunks);
}

Bytes ExifOrientation(int orientation) {
    using namespace std::string_literals;
    // The s suffix keeps the zeros inside the literal. Of the six at the end, two fill up the
    // four-byte value field and four say that no further directory follows.
    return "MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0"s + static_cast<char>(orientation) + Bytes(6, '\0');
}

}  // namespace pintu::pictures
