/*
 * Paints a sprite or a plain colour as one quad, or as up to nine when the sprite has a border.
 * The area is first narrowed for `preserveAspect`, so slicing works within the narrowed one.
 */
#include "engine/ui/Image.h"

#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(Image, Graphic);

void Image::Describe(Fields<Image>& fields) {
    fields.Field("preserveAspect", &Image::preserveAspect).Field("borderScale", &Image::borderScale);
}

void Image::Paint(Painter& painter) {
    Rect area = rect().frame();
    if (area.empty() || color.a <= 0) return;
    if (sprite && preserveAspect) area = FitInside(area, sprite.texture->size());
    if (!sprite || sprite.border == Vector4(0)) {
        return painter.Quad(area, {0, 0, 1, 1}, color, sprite.texture, material.get());
    }

    const Vector2 low(sprite.border.x, sprite.border.y), high(sprite.border.z, sprite.border.w);
    // One scale for both axes, so that round corners stay round.
    float scale = borderScale;
    for (int axis = 0; axis < 2; ++axis) {
        const float borders = low[axis] + high[axis];
        // Borders of 20 and 20 in a width of 30 bring the scale down to 0.75, so that opposite
        // borders meet instead of overlapping.
        if (borders > 0) scale = std::min(scale, area.size()[axis] / borders);
    }
    const Vector2 pixels = sprite.texture->size();
    const Vector2 cuts[] = {area.min(), area.min() + low * scale, area.max() - high * scale, area.max()};
    // These cuts ignore `scale`: the same part of the texture is taken however large its border is
    // drawn.
    const Vector2 uvCuts[] = {Vector2(0), low / pixels, 1.f - high / pixels, Vector2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto slice = [=](const Vector2* at) {
                return Rect::FromCorners({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
            };
            // A side without a border, or a middle that the borders have used up, leaves nothing
            // to draw.
            if (!slice(cuts).empty()) painter.Quad(slice(cuts), slice(uvCuts), color, sprite.texture, material.get());
        }
    }
}

}  // namespace pintu
