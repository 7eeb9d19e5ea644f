#pragma once

#include "engine/render/Drawable.h"

namespace pintu {

/// Shows a sprite in the world, centred on its object.
class SpriteRenderer : public WorldDrawable {
public:
    void Paint(Painter& painter) override;
    Rect localBounds() const override;

    Sprite sprite;
};

}  // namespace pintu
