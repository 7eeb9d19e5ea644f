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

enum class Inks {
    /// Ink amounts as they are, with no marker.
    Plain,
    /// Inverted, under the marker that says so, as print software writes them.
    Inverted,
    /// The same, stored as luma, chroma and black.
    InvertedYcck,
};
/// A four-colour JPEG; alpha is left out.
Bytes WriteCmykJpeg(int width, int height, Inks inks, const Paint& paint);

}  // namespace pintu::pictures
