/*
 * Paints the texture, or the part of it in uvRect, as one quad.
 */
#include "engine/ui/RawImage.h"

#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(RawImage, Graphic);

void RawImage::Describe(Fields<RawImage>& fields) {
    fields.Field("preserveAspect", &RawImage::preserveAspect);
}

void RawImage::Paint(Painter& painter) {
    const Rect area = rect().frame();
    if (!texture || area.empty()) return;
    // With uvRect 0.5 wide, a 200 by 100 texture is fitted as 100 by 100.
    painter.Quad(preserveAspect ? FitInside(area, texture->size() * uvRect.size()) : area, uvRect, color, texture,
                 material.get());
}

}  // namespace pintu
