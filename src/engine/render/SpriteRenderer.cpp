/*
 * Paints a sprite as one quad around its object's origin, sized by the texture's pixels over
 * kPixelsPerUnit; without a texture it paints nothing.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(SpriteRenderer, WorldDrawable);

void SpriteRenderer::Paint(Painter& painter) {
    if (sprite) painter.Quad(localBounds(), {0, 0, 1, 1}, color, sprite.texture, material.get());
}

Rect SpriteRenderer::localBounds() const {
    return sprite ? Rect::FromCenter(Vector2(0), sprite.texture->size() / kPixelsPerUnit) : Rect();
}

}  // namespace pintu
