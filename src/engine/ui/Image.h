#pragma once

#include "engine/ui/Graphic.h"

namespace pintu {

/// Shows a sprite, nine-sliced when it has a border, or without one a rectangle of its colour.
class Image : public Graphic {
public:
    static void Describe(Fields<Image>& fields);
    void Paint(Painter& painter) override;

    Sprite sprite;
    /// Fits the picture into the rectangle instead of stretching it.
    bool preserveAspect = false;
    /// Canvas units for one pixel of the border. Borders also shrink, in proportion, where they would not fit.
    float borderScale = 1;
};

}  // namespace pintu
