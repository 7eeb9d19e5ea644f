#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/Strings.h"

namespace pintu::pictures {

using Rgba = std::array<uint8_t, 4>;
/// The colour of each pixel, counted from the top left.
using Paint = std::function<Rgba(int x, int y)>;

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
/// Made a row at a time, at full resolution in every component; alpha is left out.
Bytes WriteJpeg(int width, int height, JpegColours colours, const Paint& paint);

}  // namespace pintu::pictures
