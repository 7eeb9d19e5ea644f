#include "games/pintu/PlayArea.h"

#include <algorithm>
#include <optional>

#include "app/AppCommon.h"
#include "app/Common.h"
#include "app/Device.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "uikit/AppSceneBase.h"

namespace pintu {
namespace {

constexpr float kPortraitWidthShare = 0.6f;
constexpr float kSnapPixelsAtDesignSize = 40;
/// The air kept between a loose piece and the picture or the screen's edges, as a part of the screen's shorter side.
constexpr float kAirShare = 0.015f;
/// However many pieces there are, the picture keeps a tenth of its size.
constexpr float kSmallestShare = 0.1f;
constexpr int kFitSteps = 20;

/// The step between the centres of `count` pieces of length `piece` along a line of that length. They take the middles
/// of equal cells while those are large enough; else they overlap evenly, the outer ones at the ends.
float Spacing(float length, int count, float piece) {
    if (count < 2) return 0;
    return count * piece <= length ? length / count : (length - piece) / (count - 1);
}
float FirstCenter(float length, int count, float piece) {
    return count * piece <= length ? length / count / 2 : piece / 2;
}
/// How much of a piece its neighbours along one line cover: those on both sides, or on one side at the ends.
float CoveredAlong(float length, int count, float piece) {
    if (count < 2 || piece <= 0) return 0;
    const float overlap = std::max(0.f, 1 - Spacing(length, count, piece) / piece);
    return std::min(1.f, (count > 2 ? 2 : 1) * overlap);
}

}  // namespace

PlayArea PlayArea::Current() {
    const AppSceneBase& scene = *AppSceneBase::main();
    const Camera& camera = *scene.mainCamera;
    return {.size = Common::GetWorldSize(camera),
            .heightTopbarWorld = Common::CanvasToWorldHeight(camera, scene.sizeCanvas, offsetTopbarY),
            .offsetBottomWorld = Device::main().offsetBottomWithAdBannerWorld(),
            .snapSide = Common::ScreenToWorldWidth(camera, kSnapPixelsAtDesignSize * AppCommon::scaleBase()),
            .pixelsPerUnit = Common::WorldToScreenWidth(camera, 1)};
}

Rect PlayArea::band() const {
    return Rect::FromCorners(-size / 2.f + Vector2(0, offsetBottomWorld), size / 2.f - Vector2(0, heightTopbarWorld));
}

Rect PlayArea::Fit(Vector2 contentSize, const Room& hasRoom) const {
    const Vector2 box = isLandscape() ? Vector2(size.x, size.y - 2 * heightTopbarWorld - offsetBottomWorld)
                                      : Vector2(kPortraitWidthShare * size.x, size.y - heightTopbarWorld);
    // The bars of a very flat window leave no room at all; the picture must not turn inside out then.
    const float boxHeight = std::max(box.y, size.y / 10);
    const float scale = Common::GetBestFitScale(contentSize.x, contentSize.y, box.x, boxHeight);
    const Vector2 center(0, isLandscape() ? band().center().y : 0);
    const auto fitted = [&](float share) { return Rect::FromCenter(center, contentSize * scale * share); };
    if (!hasRoom || hasRoom(fitted(1))) return fitted(1);
    // The room beside only grows as the picture shrinks, so halving the span finds the largest picture that leaves it.
    float roomy = kSmallestShare, tight = 1;
    for (int step = 0; step < kFitSteps; ++step) {
        const float share = (roomy + tight) / 2;
        (hasRoom(fitted(share)) ? roomy : tight) = share;
    }
    return fitted(roomy);
}

std::array<Rect, 2> PlayArea::Strips(const Rect& picture) const {
    const float air = kAirShare * std::min(size.x, size.y);
    const Vector2 min = band().min() + air, max = band().max() - air;
    if (isLandscape()) {
        return {Rect::FromCorners(min, {picture.min().x - air, max.y}),
                Rect::FromCorners({picture.max().x + air, min.y}, max)};
    }
    return {Rect::FromCorners({min.x, picture.max().y + air}, max),
            Rect::FromCorners(min, {max.x, picture.min().y - air})};
}

Vector2 PlayArea::Clamp(Vector2 position, float pieceHeight) const {
    const float belowTop = std::min(position.y, band().max().y - pieceHeight / 2);
    return {std::clamp(position.x, -size.x / 2, size.x / 2), std::max(belowTop, band().y + pieceHeight / 2)};
}

ScatterGrid::ScatterGrid(const Rect& area, int rows, int cols, Vector2 pieceSize)
    : strip(area), rows(std::max(1, rows)), cols(std::max(1, cols)), pieceSize(pieceSize) {}

ScatterGrid ScatterGrid::For(const Rect& area, int pieceCount, Vector2 pieceSize) {
    std::optional<ScatterGrid> best;
    float bestCovered = 0, bestApart = 0;
    for (int rows = 1; rows <= std::max(1, pieceCount); ++rows) {
        const ScatterGrid grid(area, rows, (pieceCount + rows - 1) / rows, pieceSize);
        const float covered = grid.Covered();
        const Vector2 apart = Vector2(Spacing(area.width, grid.cols, pieceSize.x) / pieceSize.x,
                                      Spacing(area.height, grid.rows, pieceSize.y) / pieceSize.y);
        // A single row or column has no spacing across it.
        const float leastApart = grid.cols < 2 ? apart.y : grid.rows < 2 ? apart.x : std::min(apart.x, apart.y);
        if (!best || covered < bestCovered || (covered == bestCovered && leastApart > bestApart)) {
            best = grid;
            bestCovered = covered;
            bestApart = leastApart;
        }
    }
    return *best;
}

bool ScatterGrid::Holds() const {
    return pieceSize.x <= strip.width && pieceSize.y <= strip.height;
}

float ScatterGrid::Covered() const {
    const float across = CoveredAlong(strip.width, cols, pieceSize.x);
    const float down = CoveredAlong(strip.height, rows, pieceSize.y);
    return across + down - across * down;
}

std::vector<Vector2> ScatterGrid::ShuffledCenters() const {
    const Vector2 first(FirstCenter(strip.width, cols, pieceSize.x), FirstCenter(strip.height, rows, pieceSize.y));
    const Vector2 step(Spacing(strip.width, cols, pieceSize.x), Spacing(strip.height, rows, pieceSize.y));
    std::vector<Vector2> centers;
    for (int cell = 0; cell < rows * cols; ++cell) {
        centers.push_back(strip.min() + first + step * Vector2(cell % cols, cell / cols));
    }
    for (int i = rows * cols - 1; i > 0; --i) std::swap(centers[i], centers[Random::main().Range(0, i)]);
    return centers;
}

}  // namespace pintu
