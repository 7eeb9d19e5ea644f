/*
 * Moves an object to the middle of a gap, with the type choosing what bounds the gap and `align`
 * choosing the axis. Assigning the targets or `align` does not lay out, unlike the setters for
 * type and offset, so LayOut has to be called after changing them.
 */
#include "uikit/layout/LayOutBetween.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "uikit/layout/LayOutUtil.h"

namespace pintu {

PINTU_COMPONENT(LayOutBetween, LayOutBase);

void LayOutBetween::Describe(Fields<LayOutBetween>& fields) {
    fields.Enum("type", &LayOutBetween::type_, {"NONE", "PARENT", "TARGET", "PARENT_SIDE_TARGET"})
        .Field("offset", &LayOutBetween::offset_)
        .Optional("targetMain", &LayOutBetween::targetMain)
        .Optional("target2", &LayOutBetween::target2);
}

void LayOutBetween::Apply() {
    using namespace LayOutUtil;
    if (!IsMeasurable(targetMain)) return;
    Vector2& position = rect().anchoredPosition;
    // Both parent types take the same path, and `target2` plays no part in it.
    if ((type_ == Type::PARENT || type_ == Type::PARENT_SIDE_TARGET) && IsMeasurable(targetMain->parent())) {
        for (int axis : {0, 1}) {
            // An axis without a side keeps its present coordinate, offset included.
            if (SideOf(align, axis) != 0)
                position[axis] = GetBetweenParentCenter(*targetMain, align, true) + offset_[axis];
        }
    } else if (type_ == Type::TARGET && IsMeasurable(target2)) {
        // Between two targets only Horizontal and Vertical move the object, each along its own
        // axis.
        if (align == Align::Horizontal) position.x = GetBetweenCenterX(*targetMain, *target2) + offset_.x;
        if (align == Align::Vertical) position.y = GetBetweenCenterY(*targetMain, *target2) + offset_.y;
    }
    LOG_DEBUG("LayOutBetween x={} y={} align={}", position.x, position.y, NameOf(align));
}

}  // namespace pintu
