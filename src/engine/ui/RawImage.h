#pragma once

#include "engine/ui/Graphic.h"

namespace pintu {

/// Shows a texture, or a part of it; nothing while it has none.
class RawImage : public Graphic {
public:
    static void Describe(Fields<RawImage>& fields);
    void Paint(Painter& painter) override;

    TexturePtr texture;
    Rect uvRect{0, 0, 1, 1};
    bool preserveAspect = false;
};

}  // namespace pintu
