#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace pintu {

/// The visible world in which a jigsaw is played, and the rules that follow from its shape alone: where the picture
/// goes, where the loose pieces go, and how far they may be dragged. All in world units, with the origin in the middle.
struct PlayArea {
    /// The height of the top bar, in canvas units.
    static constexpr float offsetTopbarY = 160;

    /// The area as the screen, the system bars and the ad banner leave it now.
    static PlayArea Current();
    /// How much of a loose piece the others may cover when they are dealt: nothing while there are few of them, and
    /// less than half when there are too many to lie apart.
    static float MostCovered(int pieceCount) { return pieceCount <= 16 ? 0 : 0.45f; }

    bool isLandscape() const { return size.x > size.y; }
    /// From above the banner up to the top bar.
    Rect band() const;

    /// Whether the loose pieces find room beside a picture of that rectangle.
    using Room = std::function<bool(const Rect& picture)>;

    /// The rectangle that content of that size takes when it is fitted into the middle. Where the pieces find no room
    /// beside it, it shrinks just as far as they need.
    Rect Fit(Vector2 contentSize, const Room& hasRoom = {}) const;
    /// The room for loose pieces: left and right of the picture in landscape, above and below it in portrait, with a
    /// little air towards the picture and the screen's edges.
    std::array<Rect, 2> Strips(const Rect& picture) const;
    /// The nearest position at which a piece of that height stays within the band. Sideways it may hang over the
    /// screen's edge up to its middle, so that there is always something to take it by.
    Vector2 Clamp(Vector2 position, float pieceHeight) const;
    /// Whether a piece at that position is close enough to its target to snap.
    bool Snaps(Vector2 position, Vector2 target) const { return SnapSquare(position).Contains(target); }
    Rect SnapSquare(Vector2 position) const { return Rect::FromCenter(position, Vector2(snapSide)); }

    bool operator==(const PlayArea&) const = default;

    Vector2 size{0};
    float heightTopbarWorld = 0;
    float offsetBottomWorld = 0;
    float snapSide = 0;
    float pixelsPerUnit = 0;
};

/// The grid of cells over which some pieces are scattered in a strip. Where pieces of the given size are larger than
/// the cells, they overlap their neighbours, and the outer ones still lie wholly in the strip.
struct ScatterGrid {
    ScatterGrid(const Rect& area, int rows, int cols, Vector2 pieceSize);
    /// Of the grids with a cell for each piece, the one that lets the pieces overlap least, and then keeps them
    /// farthest apart for their size.
    static ScatterGrid For(const Rect& area, int pieceCount, Vector2 pieceSize);

    /// Whether a piece fits into the strip at all.
    bool Holds() const;
    /// The largest part of a piece on which its neighbours may lie, from 0 to 1.
    float Covered() const;
    /// The centres of all cells, shuffled so that none keeps its place in the order.
    std::vector<Vector2> ShuffledCenters() const;

    Rect strip;
    int rows;
    int cols;
    Vector2 pieceSize;
};

}  // namespace pintu
