#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "games/pintu/PieceCut.h"

namespace pintu {

/// The outline of one side of a piece, at the size it has on the screen. All pieces of a board share one, and both
/// neighbours read a tab from the same pixels, which is why they fit exactly.
class TabMask {
public:
    /// The mask's size for cells of that many screen pixels: the cell's shorter side wide and a band high. Every side
    /// reads it at that scale, so that the tabs along the long sides of a narrow cell have the shape of the others.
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

    /// Whether a piece of cells of that size shows at that point, given from its middle in the same units. The piece
    /// shader decides the same way.
    bool Shows(const PieceCut& cut, Vector2 cellSize, Vector2 point) const;

private:
    Bitmap BuildRelief() const;

    int bevelRadius_;
    TexturePtr texture_;
    Bitmap pixels_;
    TexturePtr relief_;
};

}  // namespace pintu
