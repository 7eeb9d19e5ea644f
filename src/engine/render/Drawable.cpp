/*
 * Derives a world drawable's bounds from its local box, and describes its colour as a field.
 */
#include "engine/render/Drawable.h"

#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(Drawable, Component);
PINTU_COMPONENT(WorldDrawable, Drawable);

void WorldDrawable::Describe(Fields<WorldDrawable>& fields) {
    fields.Field("color", &WorldDrawable::color);
}

// The box is flat: its depth is the object's own z, its thickness zero.
Bounds WorldDrawable::bounds() const {
    const Matrix toWorld = object().localToWorld();
    const Rect box = localBounds().Transformed(toWorld);
    return {Vector3(box.center(), toWorld[3].z), Vector3(box.size(), 0)};
}

}  // namespace pintu
