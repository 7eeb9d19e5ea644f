#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace pintu {

/// The nearest centre at which a box of that size lies within the area; the area's middle where it is too large.
Vector2 KeepInside(Vector2 center, Vector2 size, const Rect& area);

/// Deals boxes of these sizes over the cells of a strip, and answers their centres. Strokes differ too much in shape
/// for one grid to suit them all, so of several deals the one with the least overlap is taken. A box too large for the
/// strip reaches out of it, but never out of `screen`.
std::vector<Vector2> ScatterStrokes(std::span<const Vector2> sizes, const Rect& strip, const Rect& screen);

}  // namespace pintu
