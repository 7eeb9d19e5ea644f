/*
 * Turns a tab's shape into a mask and a shaded relief, and tells which points a piece covers. The
 * shape is drawn into a texture and read back once; the relief and Shows both work from those
 * pixels. Shows folds all four sides onto the one mask, so a tab and the socket around it are
 * decided by the same pixel.
 */
#include "games/pintu/TabMask.h"

#include <algorithm>

#include "app/TextureCache.h"
#include "app/media/TextureUtil.h"
#include "engine/core/Log.h"
#include "games/pintu/PintuUtil.h"

namespace pintu {
namespace {

/// A grid of heights that continues its outermost values beyond its edges.
struct HeightField {
    // Clamping lets the blur and the slope read past the edges: column -1 gives column 0.
    float At(PixelSize pixel) const {
        pixel = glm::clamp(pixel, PixelSize(0), size - 1);
        return values[pixel.y * size.x + pixel.x];
    }

    // Averages 2 * radius + 1 values along `step`, so a horizontal and a vertical call together
    // blur a square.
    HeightField Blurred(PixelSize step, int radius) const {
        HeightField result{size, {}};
        for (int i = 0; i < std::ssize(values); ++i) {
            float sum = 0;
            for (int k = -radius; k <= radius; ++k) sum += At(PixelSize(i % size.x, i / size.x) + step * k);
            result.values.push_back(sum / static_cast<float>(2 * radius + 1));
        }
        return result;
    }

    PixelSize size;
    std::vector<float> values;
};

TexturePtr DrawShape(const std::string& picShape, PixelSize size) {
    const TexturePtr band = Texture::Create(Bitmap(size.x, size.y));
    const TexturePtr shape = TextureCache::main().Load(picShape);
    if (!shape) {
        LOG_ERROR("The tab shape {} is missing", picShape);
        return band;
    }
    // The shape keeps its proportions at the mask's full height: 300 x 200 in a 200 x 50 mask
    // becomes 75 x 50. At least one pixel of width is kept because MergeTextureGPU divides by it.
    const int width = std::clamp(size.y * shape->width() / shape->height(), 1, size.x);
    return PintuUtil::MergeTextureGPU(band, TextureUtil::ConvertSize(shape, width, size.y));
}

}  // namespace

PixelSize TabMask::SizeFor(Vector2 cellPixels) {
    const float shorter = std::min(cellPixels.x, cellPixels.y);
    // Cells of 200 x 120 give a mask of 120 x 30; the lower bound keeps tiny cells from an empty
    // one.
    return glm::clamp(PixelSize(Vector2(shorter, shorter * PieceCut::kBand)), PixelSize(4, 1),
                      PixelSize(Bitmap::kLargestSide));
}

// The fields are initialised in the order of their declaration, and each step needs those before
// it: BuildRelief reads both `pixels_` and `bevelRadius_`.
TabMask::TabMask(const std::string& picShape, PixelSize size)
    : bevelRadius_(std::clamp(size.y / 16, 1, 5)),
      texture_(DrawShape(picShape, size)),
      pixels_(texture_->ReadPixels()),
      relief_(Texture::Create(BuildRelief())) {}

bool TabMask::Shows(const PieceCut& cut, Vector2 cellSize, Vector2 point) const {
    // The diagonals share the piece out among its four sides. From there on lengths are in the cell's shorter side,
    // y leads to the nearest side, and x runs along it.
    const bool isSideways = glm::abs(point.x / cellSize.x) > glm::abs(point.y / cellSize.y);
    const auto turned = [isSideways](Vector2 v) { return isSideways ? Vector2(v.y, v.x) : v; };
    const float unit = std::min(cellSize.x, cellSize.y);
    const Vector2 local = turned(point) / unit, halfCell = turned(cellSize) / unit / 2.f;
    const PieceCut::Side side = local.y > 0 ? (isSideways ? cut.sideTypeRight() : cut.sideTypeTop())
                                            : (isSideways ? cut.sideTypeLeft() : cut.sideTypeBottom());
    const float beyondCell = glm::abs(local.y) - halfCell.y;
    if (side == PieceCut::SIDE_TYPE_NORMAL) return beyondCell <= 0;

    const float outwards = side == PieceCut::SIDE_TYPE_OUT ? 1 : -1;
    // Both neighbours arrive at the same place in the mask. In cells of 2 x 1, the point (0.9,
    // 0.1) of a piece with a socket on its right gives (0.4, 0.4); its neighbour sees that point
    // at (-1.1, 0.1), on its left tab, and gets (0.4, 0.4) too.
    const Vector2 inMask(0.5f + local.x * glm::sign(local.y) * outwards, beyondCell * outwards / PieceCut::kBand);
    const PixelSize pixel(glm::floor(inMask * Vector2(size())));
    // Below the mask lies the cell of the piece with the tab, which owns it whatever the shape.
    const bool isTabOwners = pixel.y < 0 || pixels_.GetPixel(pixel.x, pixel.y).a >= 0.5f;
    return isTabOwners == (side == PieceCut::SIDE_TYPE_OUT);
}

Bitmap TabMask::BuildRelief() const {
    // Two blurs carry the outline 2 * `bevelRadius_` pixels outwards; the margin holds that and
    // the neighbours that the slope reads.
    HeightField field{size() + PixelSize(0, 2 * reliefMargin()), {}};
    for (int y = -reliefMargin(); y < pixels_.height + reliefMargin(); ++y) {
        for (int x = 0; x < pixels_.width; ++x) field.values.push_back(y < 0 ? 1 : pixels_.GetPixel(x, y).a);
    }
    for (int pass = 0; pass < 2; ++pass) field = field.Blurred({1, 0}, bevelRadius_).Blurred({0, 1}, bevelRadius_);

    Bitmap relief(field.size.x, field.size.y, PixelFormat::RGB24);
    for (int y = 0; y < relief.height; ++y) {
        for (int x = 0; x < relief.width; ++x) {
            // The light comes from the upper left. Being diagonal, it serves a side that is turned upright as well.
            const float slope = (field.At({x + 1, y - 1}) - field.At({x - 1, y + 1})) / 2;
            // Level ground gives 0.5 in green. At radius 3 a straight edge slopes by nearly 1/7 at
            // its steepest, which times 7 / 3 brings green to about 0.8.
            relief.SetPixel(x, y, {field.At({x, y}), 0.5f + slope * static_cast<float>(bevelWidth()) / 3, 0});
        }
    }
    return relief;
}

}  // namespace pintu
