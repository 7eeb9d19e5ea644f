#include "games/pintu/PlayArea.h"

#include <algorithm>

#include "app/AppCommon.h"
#include "app/Common.h"
#include "app/Device.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "uikit/AppSceneBase.h"
#include "uikit/layout/LayOut.h"

namespace pintu {
namespace {

constexpr float kPortraitWidthShare = 0.6f;
constexpr float kSnapPixelsAtDesignSize = 40;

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

Rect PlayArea::Fit(Vector2 contentSize, Vector2 besides) const {
    const Vector2 box = isLandscape() ? Vector2(size.x, size.y - 2 * heightTopbarWorld - offsetBottomWorld)
                                      : Vector2(kPortraitWidthShare * size.x, size.y - heightTopbarWorld);
    // The bars of a very flat window leave no room at all; the picture must not turn inside out then.
    const float boxHeight = std::max(box.y, size.y / 10);
    float scale = Common::GetBestFitScale(contentSize.x, contentSize.y, box.x, boxHeight);
    // The picture stays in the middle, so the narrower strip sets the limit: half the picture and the room beside it.
    const float share = isLandscape() ? besides.x : besides.y;
    const float halfRoom = isLandscape() ? size.x / 2 : std::min(band().max().y, -band().min().y);
    const float side = isLandscape() ? contentSize.x : contentSize.y;
    if (share > 0 && side > 0 && halfRoom > 0) scale = std::min(scale, halfRoom / (side * (0.5f + share)));
    return Rect::FromCenter({0, isLandscape() ? band().center().y : 0}, contentSize * scale);
}

std::array<Rect, 2> PlayArea::Strips(const Rect& picture) const {
    const Vector2 min = band().min(), max = band().max();
    const float half = picture.width / 2;
    if (isLandscape()) return {Rect::FromCorners(min, {-half, max.y}), Rect::FromCorners({half, min.y}, max)};
    return {Rect::FromCorners({min.x, half}, max), Rect::FromCorners(min, {max.x, -half})};
}

Vector2 PlayArea::Clamp(Vector2 position, float pieceHeight) const {
    const float belowTop = std::min(position.y, band().max().y - pieceHeight / 2);
    return {std::clamp(position.x, -size.x / 2, size.x / 2), std::max(belowTop, band().y + pieceHeight / 2)};
}

ScatterGrid::ScatterGrid(const Rect& area, int pieceCount, float pieceHeight)
    : strip(area),
      rows(pieceHeight > 0 ? std::max(1, static_cast<int>(area.height / pieceHeight)) : 1),
      cols((pieceCount + rows - 1) / rows) {}

std::vector<Vector2> ScatterGrid::ShuffledCenters() const {
    LayOut grid;
    grid.row = rows;
    grid.col = cols;
    grid.rect = strip;
    std::vector<Vector2> centers;
    for (int cell = 0; cell < rows * cols; ++cell) centers.push_back(grid.GetItemPostion(cell / cols, cell % cols));
    for (int i = rows * cols - 1; i > 0; --i) std::swap(centers[i], centers[Random::main().Range(0, i)]);
    return centers;
}

}  // namespace pintu
