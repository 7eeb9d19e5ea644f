/*
 * Works out a width and a height from separate rules and sets both on the rectangle at once.
 * UpdateSize asks Measure for each axis, takes the margins and the banner offset off what was
 * measured, settles a side that copies the other, and last makes the result square if asked. An
 * axis without a measured length starts from its present size. Without a parent rectangle nothing
 * changes, even for fixed values.
 */
#include "uikit/layout/LayOutSize.h"

#include <algorithm>

#include "app/Common.h"
#include "app/ScreenFacts.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "uikit/layout/LayOutUtil.h"

namespace pintu {

PINTU_COMPONENT(LayOutSize, LayOutBase);
PINTU_COMPONENT(LayOutSizeH, LayOutSize);
PINTU_COMPONENT(LayOutSizeV, LayOutSize);

void LayOutSize::Describe(Fields<LayOutSize>& fields) {
    // Listed in the order of the enumerators of Type, since the names carry no values of their
    // own.
    const std::vector<const char*> types{"MATCH_CONTENT",    "MATCH_PARENT",        "MATCH_TARGET",
                                         "MATCH_PARENT_MIN", "MATCH_PARENT_MAX",    "MATCH_WIDTH",
                                         "MATCH_HEIGHT",     "BETWEEN_SIDE_TARGET", "BETWEEN_TWO_TARGET",
                                         "MATCH_VALUE",      "MATCH_VALUE_Canvas"};
    fields.Enum("typeX", &LayOutSize::typeX_, types)
        .Enum("typeY", &LayOutSize::typeY_, types)
        .Enum("typeWidthHeightScale", &LayOutSize::typeWidthHeightScale_, {"NONE", "MIN", "MAX"})
        .Enum("sideType", &LayOutSize::sideType, {"LEFT", "RIGHT", "UP", "DOWN"})
        .Field("ratioW", &LayOutSize::ratioW)
        .Field("ratioH", &LayOutSize::ratioH)
        .Field("width", &LayOutSize::width_)
        .Field("height", &LayOutSize::height_)
        .Field("widthH", &LayOutSize::widthH)
        .Field("heightH", &LayOutSize::heightH)
        .Field("offsetMin", &LayOutSize::offsetMin_)
        .Field("offsetMax", &LayOutSize::offsetMax_)
        .Optional("target", &LayOutSize::target)
        .Optional("target2", &LayOutSize::target2);
}

void LayOutSize::UpdateSize() {
    if (!parentRect()) return;
    const Vector2 parent = parentRect()->size();
    if (const Camera* cam = ScreenFacts::main().mainCamera; object().name == "Board" && cam) {
        LOG_DEBUG("Board w_parent = {} h_parent={} cam={}", parent.x, parent.y, ToString(Common::GetWorldSize(*cam)));
    }

    // The margin comes off a length that was measured anew, never off the present one, or it would pile up.
    const Vector2 margin = offsetMin() + offsetMax() + Vector2(0, bannerOffset());
    const std::optional<float> measured[] = {Measure(0, parent), Measure(1, parent)};
    const bool copies[] = {typeX_ == Type::MATCH_HEIGHT, typeY_ == Type::MATCH_WIDTH};
    const bool isSquare = typeWidthHeightScale_ != TypeWidthHeightScale::NONE;

    Vector2 size = rect().size();
    for (int axis : {0, 1}) {
        if (measured[axis]) size[axis] = *measured[axis] - margin[axis];
    }
    // Runs after the loop above because the side to copy must already have its new length. With a
    // width of 900 after its margin and a y margin of 50, MATCH_WIDTH makes the height 850. When
    // both sides copy, neither has a source and both stay as they are.
    for (int axis : {0, 1}) {
        const int other = 1 - axis;
        if (!copies[axis] || copies[other]) continue;
        // If the source was not measured, it is the present size. Taking the margin off here would
        // then shrink a MIN square on each run: a width of 300 and a margin of 50 would give 250,
        // then 200.
        size[axis] = size[other] - (isSquare && !measured[other] ? 0 : margin[axis]);
    }
    if (typeWidthHeightScale_ == TypeWidthHeightScale::MIN) size = Vector2(std::min(size.x, size.y));
    if (typeWidthHeightScale_ == TypeWidthHeightScale::MAX) size = Vector2(std::max(size.x, size.y));
    rect().SetSize(size);
}

// The result is still without margins. The ratio applies to the parent, target and side gap rules,
// but not to fixed values or to the gap between two targets.
std::optional<float> LayOutSize::Measure(int axis, Vector2 parent) const {
    using namespace LayOutUtil;
    const float ratio = axis == 0 ? ratioW : ratioH;
    const Vector2 fixed(width(), height());
    const int sideAxis = sideType == SideType::LEFT || sideType == SideType::RIGHT ? 0 : 1;
    switch (axis == 0 ? typeX_ : typeY_) {
        case Type::MATCH_PARENT:
            return parent[axis] * ratio;
        case Type::MATCH_PARENT_MIN:
            // Both axes take the parent's shorter side, so equal ratios give equal lengths before
            // margins.
            return std::min(parent.x, parent.y) * ratio;
        case Type::MATCH_PARENT_MAX:
            return std::max(parent.x, parent.y) * ratio;
        case Type::MATCH_VALUE:
            return fixed[axis];
        case Type::MATCH_VALUE_Canvas:
            return InOwnUnits(fixed)[axis];
        case Type::MATCH_TARGET:
            if (!IsMeasurable(target)) return {};
            return target->rect()->size()[axis] * ratio;
        case Type::BETWEEN_SIDE_TARGET:
            // A side belongs to one axis, so LEFT or RIGHT can give a width but no height, and UP
            // or DOWN the reverse.
            if (!IsMeasurable(target) || sideAxis != axis) return {};
            return GetBetweenSideAndTargetSize(*target, sideType) * ratio;
        case Type::BETWEEN_TWO_TARGET:
            if (!IsMeasurable(target) || !IsMeasurable(target2)) return {};
            return GetBetweenTwoTargetSize(*target, *target2, axis == 1);
        default:
            return {};
    }
}

// Sprites are measured in world units, so canvas lengths are converted through the main camera.
// Other objects, and sprites while there is no main camera, get the lengths unchanged.
Vector2 LayOutSize::InOwnUnits(Vector2 canvasUnits) const {
    const ScreenFacts& screen = ScreenFacts::main();
    if (!IsSprite() || !screen.mainCamera) return canvasUnits;
    return {Common::CanvasToWorldWidth(*screen.mainCamera, screen.sizeCanvas(), canvasUnits.x),
            Common::CanvasToWorldHeight(*screen.mainCamera, screen.sizeCanvas(), canvasUnits.y)};
}

}  // namespace pintu
