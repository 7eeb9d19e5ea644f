#include "games/pintu/PieceRenderer.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(PieceRenderer, MeshRenderer);

void PieceRenderer::Paint(Painter& painter) {
    const float pixelsPerUnit = painter.pixelsPerUnit();
    // A picture made for another scale, after a resize, would show blurred; the material draws it anew.
    if (!picture_ || std::abs(pixelsPerUnit / picturePixelsPerUnit_ - 1) > 1e-4f) {
        MeshRenderer::Paint(painter);
        return;
    }
    // On whole pixels, each of the picture's pixels lands on one of the screen's, unfiltered.
    const Rect bounds = localBounds();
    const Vector2 corner = painter.SnapToPixel(bounds.min());
    const Vector2 size = picture_->size() / pixelsPerUnit;
    painter.Quad({corner.x, corner.y, size.x, size.y}, {0, 0, 1, 1}, color, picture_);
}

void PieceRenderer::DropPicture() {
    picture_.reset();
    isLifted = false;
}

void PieceRenderer::TakePicture(float pixelsPerUnit) {
    DropPicture();
    if (mesh.vertices.size() != 4 || mesh.uv.size() != 4 || !material || !(pixelsPerUnit > 0)) return;
    const Rect bounds = localBounds();
    const Vector2 pixels = bounds.size() * pixelsPerUnit;
    const PixelSize size(glm::ceil(pixels));
    if (size.x <= 0 || size.y <= 0) return;
    Vector2 uvMin = mesh.uv.front(), uvMax = uvMin;
    for (const Vector2 uv : mesh.uv) {
        uvMin = glm::min(uvMin, uv);
        uvMax = glm::max(uvMax, uv);
    }
    picture_ = Texture::CreateTarget(size.x, size.y);
    picturePixelsPerUnit_ = pixelsPerUnit;
    // The quad keeps its fractional size, so that its edges cut the same pixels as on the screen.
    Renderer::main().DrawQuad(picture_, {0, 0, pixels.x, pixels.y}, Rect::FromCorners(uvMin, uvMax), nullptr,
                              material.get());
    isLifted = true;
}

}  // namespace pintu
