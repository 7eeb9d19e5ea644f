#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace pintu {

/// The nearest centre at which a box of that size lies within the area; the area's middle where it is too large.
Vector2 KeepInside(Vector2 center, Vector2 size, const Rect& area);

/// Boxes of many shapes dealt over a strip. Strokes differ too much for one grid to suit them all, so they are packed
/// in lines along the strip, the widest first: a tall strip gets columns, a wide one rows. Where the lines do not fit
/// side by side, they overlap evenly.
struct StrokeDeal {
    /// With `isShuffled` the lines and the boxes within them come in a random order, which changes where each box
    /// goes but not how much of it may be covered.
    StrokeDeal(std::span<const Vector2> sizes, const Rect& strip, bool isShuffled);

    /// Whether every box fits into the strip.
    bool holds = true;
    /// The largest part of a box on which the boxes of the neighbouring lines may lie, from 0 to 1.
    float covered = 0;
    /// The boxes' centres, one for each size in its order.
    std::vector<Vector2> centers;
};

}  // namespace pintu
