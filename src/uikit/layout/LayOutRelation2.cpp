/*
 * Places an object by two independent rules, one for x and one for y. Apply runs LayOutX and then
 * LayOutY; both go through Place, which turns a rule, a side and up to two targets into one
 * coordinate. An axis whose rule lacks the parent or target rectangle it needs keeps its present
 * position.
 */
#include "uikit/layout/LayOutRelation2.h"

#include "engine/scene/Fields.h"
#include "uikit/layout/LayOutUtil.h"

namespace pintu {

PINTU_COMPONENT(LayOutRelation2, LayOutPlacement);
PINTU_COMPONENT(LayOutRelationH, LayOutRelation2);
PINTU_COMPONENT(LayOutRelationV, LayOutRelation2);

void LayOutRelation2::Describe(Fields<LayOutRelation2>& fields) {
    // The names carry no values, so their order has to be that of the enumerators.
    const std::vector<const char*> types{"NONE", "PARENT", "TARGET", "BETWEEN_SIDE_TARGET", "BETWEEN_TWO_TARGET"};
    fields.Enum("typeX", &LayOutRelation2::typeX_, types)
        .Enum("typeY", &LayOutRelation2::typeY, types)
        .Optional("targetX", &LayOutRelation2::targetX)
        .Optional("targetX2", &LayOutRelation2::targetX2)
        .Optional("targetY", &LayOutRelation2::targetY)
        .Optional("targetY2", &LayOutRelation2::targetY2);
}

void LayOutRelation2::Apply() {
    LayOutX();
    LayOutY();
}

void LayOutRelation2::Place(int axis, Type type, Align side, const Object* target, const Object* target2) {
    using namespace LayOutUtil;
    const float shift = offset()[axis];
    if (type == Type::PARENT) {
        if (parentRect()) MoveTo(axis, side == Align::CENTER ? shift : InsideParent(axis, SideOf(side, axis)));
    } else if (!IsMeasurable(target)) {
        return;
    } else if (type == Type::TARGET) {
        if (side == Align::SAME_POSTION) MoveOnto(target);
        MoveTo(axis, side == Align::CENTER && axis == 0 ? shift : Beside(target, axis, SideOf(side, axis)));
    } else if (type == Type::BETWEEN_SIDE_TARGET) {
        // The offset is added to the midpoint: edges at -500 and -200 with an offset of 10 give
        // -340.
        MoveTo(axis, GetBetweenScreenCenter(*target, side) + shift);
    } else if (type == Type::BETWEEN_TWO_TARGET && IsMeasurable(target2)) {
        MoveTo(axis, (axis == 0 ? GetBetweenCenterX : GetBetweenCenterY)(*target, *target2) + shift);
    }
}

}  // namespace pintu
