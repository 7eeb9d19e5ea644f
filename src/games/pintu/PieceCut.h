#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace pintu {

/// Where one piece lies in the cut picture, and what its sides look like. Row 0 is the bottom row. Lengths are in
/// cells.
struct PieceCut {
    enum Side { SIDE_TYPE_NORMAL, SIDE_TYPE_IN, SIDE_TYPE_OUT };
    /// How far a tab may reach beyond its cell, as a part of the cell's shorter side.
    static constexpr float kBand = 0.25f;

    /// That reach, in cells of that size. All four sides measure their tabs by the same length, so that a tab keeps its
    /// shape whatever the cell's proportions.
    static Vector2 Band(Vector2 cellSize) { return kBand * std::min(cellSize.x, cellSize.y) / cellSize; }

    // Every piece has its sockets on the right and at the top, and the neighbours there have the matching tabs.
    Side sideTypeLeft() const { return indexCol > 0 ? SIDE_TYPE_OUT : SIDE_TYPE_NORMAL; }
    Side sideTypeBottom() const { return indexRow > 0 ? SIDE_TYPE_OUT : SIDE_TYPE_NORMAL; }
    Side sideTypeRight() const { return indexCol + 1 < col ? SIDE_TYPE_IN : SIDE_TYPE_NORMAL; }
    Side sideTypeTop() const { return indexRow + 1 < row ? SIDE_TYPE_IN : SIDE_TYPE_NORMAL; }

    Vector2 grid() const { return {col, row}; }
    /// The middle of the cell, in fractions of the picture.
    Vector2 uvCenter() const { return (Vector2(indexCol, indexRow) + 0.5f) / grid(); }

    /// The cell and a band towards each neighbour, measured from the middle of the cell.
    Rect extent(Vector2 cellSize) const {
        const Vector2 band = Band(cellSize);
        const auto reach = [](Side side, float depth) { return side == SIDE_TYPE_NORMAL ? 0.5f : 0.5f + depth; };
        return Rect::FromCorners({-reach(sideTypeLeft(), band.x), -reach(sideTypeBottom(), band.y)},
                                 {reach(sideTypeRight(), band.x), reach(sideTypeTop(), band.y)});
    }

    int row = 1;
    int col = 1;
    int indexRow = 0;
    int indexCol = 0;
};

}  // namespace pintu
