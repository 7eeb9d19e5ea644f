#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "games/pintu/PieceCut.h"

namespace pintu {

/// The outline of one side of a piece, at the size it has on the screen. All pieces of a board share one, and both
/// neighbours read a tab from the same pixels, which is why they fit exactly.
class TabMask {
public:
    /// The mask's size for cells of that many screen pixels: a cell wide and a band high. It is never taller than that
    /// of a square cell, or the tabs of a narrow piece would grow into each other.
    static PixelSize SizeFor(Vector2 cellPixels);

    /// A shape picture that is missing gives straight sides.
    TabMask(const std::string& picShape, PixelSize size);

    PixelSize size() const { return {pixels_.width, pixels_.height}; }
    /// Clear, with the shape standing in the middle of its bottom edge.
    const TexturePtr& texture() const { return texture_; }
    /// The side as a softly rounded ledge, for the bevel: its height in red and its slope towards the light in green.
    /// It reaches `reliefMargin` pixels beyond the mask at the top and the bottom.
    const TexturePtr& relief() const { return relief_; }
    int reliefMargin() const { return 2 * bevelRadius_ + 2; }
    /// How many pixels the ledge would need to rise at its steepest slope.
    int bevelWidth() const { return 2 * bevelRadius_ + 1; }

    /// Whether a piece shows at that point, given in cells from its middle. The piece shader decides the same way.
    bool Shows(const PieceCut& cut, Vector2 point) const;

private:
    Bitmap BuildRelief() const;

    int bevelRadius_;
    TexturePtr texture_;
    Bitmap pixels_;
    TexturePtr relief_;
};

}  // namespace pintu
