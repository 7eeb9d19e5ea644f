/*
 * Turns a pair of fractions into a position inside the parent or the parent's parent, after taking
 * the banner, the object's own size and the margins off the area.
 */
#include "uikit/layout/LayOutDock.h"

#include "app/Device.h"
#include "engine/scene/Fields.h"
#include "engine/scene/UiRect.h"

namespace pintu {

PINTU_COMPONENT(LayOutDock, LayOutBase);

void LayOutDock::Describe(Fields<LayOutDock>& fields) {
    fields.Field("portrait", &LayOutDock::portrait)
        .Field("landscape", &LayOutDock::landscape)
        .Field("landscapeOffset", &LayOutDock::landscapeOffset)
        .Field("margin", &LayOutDock::margin)
        .Field("leavesParent", &LayOutDock::leavesParent);
}

void LayOutDock::Apply() {
    const UiRect* parent = parentRect();
    if (!parent) return;
    const Object* outer = leavesParent ? object().parent()->parent() : nullptr;
    const UiRect& area = outer && outer->rect() ? *outer->rect() : *parent;
    const Vector2 banner(0, bannerOffset());
    // A width of 400 leaves an object of 52 with 400 - 52 - 48 = 300 to move in, so a fraction of
    // 1 gives x = 150. The clamp keeps an oversized object from moving the opposite way.
    const Vector2 room = glm::max(area.size() - banner - rect().size() - 2 * margin, 0.f);
    const Vector2 place =
        Device::main().isLandscape() ? room * (landscape - 0.5f) + landscapeOffset : room * (portrait - 0.5f);
    // Half the banner's height re-centres the area above it. A place in the outer area is then
    // made relative to the parent.
    rect().anchoredPosition = place + banner / 2.f - (&area == parent ? Vector2(0) : parent->anchoredPosition);
}

}  // namespace pintu
