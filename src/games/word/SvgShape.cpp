/*
 * Turns the text of an SVG into alpha textures and a coarse set of ink points, all in the
 * constructor, so a finished shape is only read. Rasterize gets the picture and wraps it in a
 * shape, or returns null when there is none. The constructor first finds the box of the ink, since
 * the crop, the copy and the sampling all work within it. DistanceTo later needs only the sampled
 * points and touches no pixels.
 */
#include "games/word/SvgShape.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

namespace pintu {
namespace {

/// Clear pixels kept around the ink: room for filtering and for a rim.
constexpr int kMargin = 16;
// Pixels between neighbouring sample points; DistanceTo subtracts the same length, so the two must
// change together.
constexpr int kSampleStep = 6;
/// The rim is the ink moved this far in each of that many ways, which draws its edge as smoothly as the ink's.
constexpr int kRimDirections = 16;
constexpr int kRgbaBytes = 4;

uint8_t AlphaAt(const Bitmap& picture, int x, int y) {
    return picture.pixels[(static_cast<size_t>(y) * picture.width + x) * kRgbaBytes + 3];
}

/// In pixels.
Rect FindInk(const Bitmap& picture) {
    const std::vector<uint8_t> clearRow(static_cast<size_t>(picture.width) * kRgbaBytes);
    // `min` starts at the far corner and `max` at zero, so the first row with ink sets both. `max`
    // is exclusive: ink in columns 3 to 7 gives min.x 3 and max.x 8.
    PixelSize min(picture.width, picture.height), max(0);
    for (int y = 0; y < picture.height; ++y) {
        if (std::memcmp(&picture.pixels[y * clearRow.size()], clearRow.data(), clearRow.size()) == 0) continue;
        int first = 0, end = picture.width;
        while (first < end && AlphaAt(picture, first, y) == 0) ++first;
        // A row may hold colour bytes under zero alpha, which the comparison above lets through.
        // Leaving here also keeps the next loop from running past the row's start.
        if (first == end) continue;
        while (AlphaAt(picture, end - 1, y) == 0) --end;
        min = glm::min(min, {first, y});
        max = glm::max(max, {end, y + 1});
    }
    return max.x > 0 ? Rect::FromCorners(min, max) : Rect();
}

/// The coverage of the ink moved by up to `reach` pixels in any way: every pixel that a moved copy of the ink covers.
Bitmap Spread(const Bitmap& ink, int reach) {
    Bitmap spread(ink.width, ink.height, PixelFormat::Alpha8);
    for (int way = 0; way < kRimDirections; ++way) {
        const double angle = 2 * std::numbers::pi * way / kRimDirections;
        // For a reach of 9, way 0 shifts by (9, 0) and way 2, at 45 degrees, by (6, 6).
        const int dx = static_cast<int>(std::lround(reach * std::cos(angle)));
        const int dy = static_cast<int>(std::lround(reach * std::sin(angle)));
        // The bounds keep x + dx inside the row: in a width of 100, dx = 9 allows x from 0 to 90,
        // and dx = -9 from 9 to 99.
        const int first = std::max(0, -dx), end = std::min(ink.width, ink.width - dx);
        for (int y = std::max(0, -dy); y < std::min(ink.height, ink.height - dy); ++y) {
            const uint8_t* from = ink.pixels.data() + static_cast<size_t>(y + dy) * ink.width;
            uint8_t* to = spread.pixels.data() + static_cast<size_t>(y) * ink.width;
            for (int x = first; x < end; ++x) to[x] = std::max(to[x], from[x + dx]);
        }
    }
    return spread;
}

}  // namespace

SvgShapePtr SvgShape::Rasterize(std::string_view svg, std::string_view source, Extent extent) {
    const std::optional<Bitmap> picture = RasterizeSvg(svg, source);
    return picture ? std::make_shared<SvgShape>(*picture, extent) : nullptr;
}

SvgShape::SvgShape(const Bitmap& picture, Extent extent) {
    const PixelSize size(picture.width, picture.height);
    const auto inWorld = [&](Vector2 pixel) { return (pixel - Vector2(size) / 2.f) / kPixelsPerUnit; };
    const Rect inkPixels = FindInk(picture);
    const PixelSize min = inkPixels.min(), max = inkPixels.max();
    canvasSize = Vector2(size) / kPixelsPerUnit;
    ink = Rect::FromCorners(inWorld(min), inWorld(max));

    // The margin may reach outside the canvas. With ink from column 5, from.x is -11, and the ink
    // still starts at column 16 of the texture. The margin must exceed kRimPixels, or the rim
    // would be cut off at the texture's edge.
    const PixelSize from = extent == Extent::Ink ? min - kMargin : PixelSize(0);
    const PixelSize to = extent == Extent::Ink ? max + kMargin : size;
    Bitmap coverage(to.x - from.x, to.y - from.y, PixelFormat::Alpha8);
    for (int y = min.y; y < max.y; ++y) {
        uint8_t* out = &coverage.pixels[static_cast<size_t>(y - from.y) * coverage.width + (min.x - from.x)];
        for (int x = min.x; x < max.x; ++x) *out++ = AlphaAt(picture, x, y);
    }
    // The rim has to be spread before the next line moves the coverage away.
    if (extent == Extent::Ink) rim = Texture::Create(Spread(coverage, kRimPixels));
    texture = Texture::Create(std::move(coverage));
    // For the whole canvas this is zero; for a cut shape it puts the texture back where the ink
    // lay.
    textureCenter = inWorld(Vector2(from + to) / 2.f);

    for (int y = min.y; y < max.y; y += kSampleStep) {
        for (int x = min.x; x < max.x; x += kSampleStep) {
            if (AlphaAt(picture, x, y) > 127) samples_.push_back(inWorld({x, y}));
        }
    }
}

// Scans every sample, then takes off one grid step, so that points between the samples count as
// ink: 4 pixels away gives 0, and 20 gives 14, in world units. A shape without samples answers
// with a huge distance.
float SvgShape::DistanceTo(Vector2 point) const {
    float nearest = std::numeric_limits<float>::max();
    for (const Vector2 sample : samples_) nearest = std::min(nearest, glm::distance(sample, point));
    return std::max(0.f, nearest - kSampleStep / kPixelsPerUnit);
}

}  // namespace pintu
