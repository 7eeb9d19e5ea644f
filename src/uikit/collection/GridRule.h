#pragma once

#include <functional>

namespace pintu {

/// How many items share a row, and how high a row is.
struct GridShape {
    int oneCellNum = 1;
    int heightCell = 512;

    bool operator==(const GridShape&) const = default;
};

/// Gives the shape of a grid that is this wide. It is asked in every frame, so it may also depend on the orientation.
using GridRule = std::function<GridShape(float width)>;

/// As many items in a row as it takes for none to be wider than `wanted`; `ratio` is their width over their height.
GridShape FitTiles(float width, float wanted, float ratio = 1);

/// Square tiles no wider than `wanted`.
GridRule TilesRule(int wanted);
/// A fixed number of items in rows of a fixed height.
GridRule ColumnsRule(int oneCellNum, int heightCell);
/// The same, with one number for each orientation.
GridRule ColumnsRule(int inPortrait, int inLandscape, int heightCell);

}  // namespace pintu
