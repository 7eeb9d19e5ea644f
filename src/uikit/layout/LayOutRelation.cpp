/*
 * Translates the alignment into one side for each axis, then lets the type decide whether those
 * sides refer to the parent or to the target. With type NONE the object stays put. Assigning
 * `target` does not lay out by itself.
 */
#include "uikit/layout/LayOutRelation.h"

#include "engine/scene/Fields.h"
#include "uikit/layout/LayOutUtil.h"

namespace pintu {
namespace {

glm::ivec2 SidesOf(LayOutBase::Align align) {
    // The corners name a side on both axes and are spelled out here; other values are asked for
    // axis by axis.
    switch (align) {
        case LayOutBase::Align::UP_LEFT:
            return {-1, 1};
        case LayOutBase::Align::UP_RIGHT:
            return {1, 1};
        case LayOutBase::Align::DOWN_LEFT:
            return {-1, -1};
        case LayOutBase::Align::DOWN_RIGHT:
            return {1, -1};
        default:
            return {LayOutUtil::SideOf(align, 0), LayOutUtil::SideOf(align, 1)};
    }
}

}  // namespace

PINTU_COMPONENT(LayOutRelation, LayOutPlacement);

void LayOutRelation::Describe(Fields<LayOutRelation>& fields) {
    fields.Enum("type", &LayOutRelation::type_, {"NONE", "PARENT", "TARGET"})
        .Optional("target", &LayOutRelation::target);
}

void LayOutRelation::Apply() {
    if (type_ == Type::TARGET && align == Align::SAME_POSTION) MoveOnto(target);
    const glm::ivec2 sides = SidesOf(align);
    for (int axis : {0, 1}) {
        // UP_LEFT puts an unscaled 100 x 40 object at (-150, 130) in a 400 x 300 parent, without
        // offset or banner.
        if (type_ == Type::PARENT) MoveTo(axis, InsideParent(axis, sides[axis]));
        if (type_ == Type::TARGET) MoveTo(axis, Beside(target, axis, sides[axis]));
    }
}

}  // namespace pintu
