#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/Strings.h"

namespace pintu::pictures {

using Rgba = std::array<uint8_t, 4>;
/// The colour of each pixel, counted from the top left.
using Paint = std::function<Rgba(int x, int y)>;

/// Red grows to the right and green downwards, over blue. Made here, with the writers, so that it is quick enough to
/// paint the largest photos in a test.
Paint Gradient(int width, int height);
/// Opaque colours at random, the same every time: a picture that compresses poorly, so that its file is about as large
/// as its pixels and every part of it holds rows.
Rgba Noise(int x, int y);

/// The PNG colour type and depth, as the file stores them.
struct PngKind {
    int colorType;
    int bitDepth = 8;
    bool isInterlaced = false;
};

/// Made a row at a time, so that a huge picture costs only its file. A grey type keeps the red; a palette holds the
/// colours in the order they are first painted, at most 256, with their alpha.
Bytes WritePng(int width, int height, PngKind kind, const Paint& paint);

/// The colours of a JPEG, as cameras and print software store them.
enum class JpegColours {
    Rgb,
    /// Ink amounts as they are, with no marker.
    Cmyk,
    /// Inverted, under the marker that says so, as print software writes them.
    InvertedCmyk,
    /// The same, stored as luma, chroma and black.
    InvertedYcck,
};
/// How a JPEG's samples are laid out and sent.
struct JpegKind {
    enum class Scans {
        /// One scan of every component, as most cameras write them.
        Interleaved,
        /// Coarse to fine, over many scans, as the web and some phones write them.
        Progressive,
        /// One scan for each component in turn, at full detail.
        OnePerComponent,
    };
    Scans scans = Scans::Interleaved;
    /// Colour at half the resolution of the brightness across and down, as cameras store it; otherwise every component
    /// at full resolution.
    bool isSubsampled = false;
    int quality = 98;
    /// A restart marker after every this many rows of blocks; none when 0.
    int restartRows = 0;
};
/// Made a row at a time; alpha is left out.
Bytes WriteJpeg(int width, int height, JpegColours colours, const Paint& paint, JpegKind kind = {});

/// The same file, claiming another size in its frame header.
Bytes ClaimingJpegSize(Bytes jpeg, uint16_t width, uint16_t height);

/// The same file with `count` segments of that marker and `data` after its start, as cameras and editors put their
/// metadata there.
Bytes WithJpegSegments(Bytes jpeg, uint8_t marker, std::string_view data, int count = 1);
/// The same file with `count` chunks of that type and `data` after its header, where metadata stands before the pixels.
Bytes WithPngChunks(Bytes png, std::string_view type, std::string_view data, int count = 1);
/// Exif of one entry, which says that the camera was held in that way (1 to 8), as a TIFF file in big-endian order.
Bytes ExifOrientation(int orientation);

}  // namespace pintu::pictures
