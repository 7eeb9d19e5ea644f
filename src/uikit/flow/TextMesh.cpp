#include "uikit/flow/TextMesh.h"

#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(TextMesh, WorldDrawable);

void TextMesh::Describe(Fields<TextMesh>& fields) {
    fields.Field("text", &TextMesh::text);
}

Rect TextMesh::localBounds() const {
    return rect().frame();
}

}  // namespace pintu
