#pragma once

#include "engine/render/MeshRenderer.h"

namespace pintu {

/// Shows a piece's mesh through its material, or, while the piece is dragged, a picture of what that draws, made once
/// and placed on whole screen pixels. The picture costs a plain copy where the material's shader is costly, and the
/// piece is lifted meanwhile, so that what lies beneath it is redrawn from a picture too.
class PieceRenderer : public MeshRenderer {
public:
    void Paint(Painter& painter) override;

    /// Draws the mesh through the material into a picture, as the screen shows it at that many pixels a unit. The mesh
    /// must be one upright quad.
    void TakePicture(float pixelsPerUnit);
    /// Goes back to the material, as after any change to what it shows.
    void DropPicture();
    bool showsPicture() const { return picture_ != nullptr; }

private:
    TexturePtr picture_;
    float picturePixelsPerUnit_ = 0;
};

}  // namespace pintu
