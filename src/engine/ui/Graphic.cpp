/*
 * Registers the basic graphic components with their template fields, and holds the fitting of a
 * size into an area.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(Graphic, Drawable);
PINTU_COMPONENT(TouchArea, Graphic);
PINTU_COMPONENT(Clip, Component);
PINTU_COMPONENT(CanvasGroup, Component);

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Field("color", &Graphic::color).Field("isTouchTarget", &Graphic::isTouchTarget);
}

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Field("alpha", &CanvasGroup::alpha).Field("interactable", &CanvasGroup::interactable);
}

Rect FitInside(const Rect& area, Vector2 size) {
    if (size.x <= 0 || size.y <= 0) return area;
    // The tighter axis decides: 50 by 50 in 200 by 100 allows 4 and 2, so the result is 100 by
    // 100.
    return Rect::FromCenter(area.center(), size * std::min(area.width / size.x, area.height / size.y));
}

}  // namespace pintu
