#include "uikit/flow/WorldText.h"

#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(WorldText, WorldDrawable);

void WorldText::Describe(Fields<WorldText>& fields) {
    fields.Field("text", &WorldText::text);
}

Rect WorldText::localBounds() const {
    return rect().frame();
}

}  // namespace pintu
