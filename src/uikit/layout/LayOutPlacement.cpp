/*
 * Computes one coordinate at a time from a side of the parent or a target, and writes it through
 * MoveTo, which adds the banner room. An empty coordinate means that no rule applies, and that
 * axis stays as it was.
 */
#include "uikit/layout/LayOutPlacement.h"

#include "engine/scene/Fields.h"
#include "uikit/layout/LayOutUtil.h"

namespace pintu {

PINTU_COMPONENT(LayOutPlacement, LayOutBase);

void LayOutPlacement::Describe(Fields<LayOutPlacement>& fields) {
    fields.Field("offset", &LayOutPlacement::offset_).Field("isOutSide", &LayOutPlacement::isOutSide);
}

// Only the object's own size is scaled; parent and target sizes are used as they stand.
float LayOutPlacement::HalfSize(int axis) const {
    return isOutSide ? 0 : rect().size()[axis] * object().localScale()[axis] / 2;
}

std::optional<float> LayOutPlacement::InsideParent(int axis, int side) const {
    if (side == 0 || !parentRect()) return {};
    // A width of 100 in a parent of 400 with an offset of 10 gives 140 on the right and -140 on
    // the left.
    return static_cast<float>(side) * (parentRect()->size()[axis] / 2 - HalfSize(axis) - offset_[axis]);
}

std::optional<float> LayOutPlacement::Beside(const Object* target, int axis, int side) const {
    if (side == 0 || !LayOutUtil::IsMeasurable(target)) return {};
    const UiRect& other = *target->rect();
    // The target's coordinate is used without conversion between parents.
    return other.anchoredPosition[axis] +
           static_cast<float>(side) * (other.size()[axis] / 2 + HalfSize(axis) + offset_[axis]);
}

void LayOutPlacement::MoveTo(int axis, std::optional<float> coordinate) {
    if (!coordinate) return;
    if (axis == 1) *coordinate += bannerOffset();
    // A sprite object is placed by its local position, which does not count from the anchors.
    rect().anchoredPosition[axis] = *coordinate - (IsSprite() ? rect().anchorPoint()[axis] : 0);
}

// Neither size nor `offset_` counts here, but y still gets the banner room.
void LayOutPlacement::MoveOnto(const Object* target) {
    if (!LayOutUtil::IsMeasurable(target)) return;
    for (int axis : {0, 1}) MoveTo(axis, target->rect()->anchoredPosition[axis]);
}

}  // namespace pintu
