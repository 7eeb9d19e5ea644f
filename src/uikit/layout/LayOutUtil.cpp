/*
 * Does the edge arithmetic behind the gap and midpoint rules and picks the children that take part
 * in layouts. The public measuring functions first reduce their objects to a pair of edges,
 * through FacingEdges or SameEdges, and then take the Gap or the Middle of that pair. Positions
 * are read as centres, so both edges of a pair must be measured from the same origin.
 */
#include "uikit/layout/LayOutUtil.h"

#include <cmath>

#include "app/BannerHeights.h"
#include "app/ScreenFacts.h"

namespace pintu::LayOutUtil {
namespace {

using Align = LayOutBase::Align;

// A side of 1 gives the right or upper edge and -1 the opposite one: position 200 and size 60 give
// 230 and 170.
float EdgeOf(const Object& obj, int axis, int side) {
    return obj.rect()->anchoredPosition[axis] + static_cast<float>(side) * obj.rect()->size()[axis] / 2;
}

/// The two edges that face each other, the lower or left object's first.
Vector2 FacingEdges(const Object& obj1, const Object& obj2, int axis) {
    // For widths of 100 at x 0 and 60 at x 200 the edges are 50 and 170, so the gap is 120 and the
    // middle 110.
    const bool isFirstLower = obj1.rect()->anchoredPosition[axis] < obj2.rect()->anchoredPosition[axis];
    return {EdgeOf(isFirstLower ? obj1 : obj2, axis, 1), EdgeOf(isFirstLower ? obj2 : obj1, axis, -1)};
}

/// The object's edge that `align` names, and the same edge of a centred area; zeros when it names none.
Vector2 SameEdges(const Object& obj, Align align, Vector2 area) {
    // Relies on the order of the Align values: whatever comes after RIGHT counts as no edge.
    if (align > Align::RIGHT) return Vector2(0);
    const int axis = align == Align::UP || align == Align::DOWN ? 1 : 0;
    const int side = SideOf(align, axis);
    return {EdgeOf(obj, axis, side), static_cast<float>(side) * area[axis] / 2};
}

Vector2 ParentSize(const Object& obj) {
    // Without a measurable parent the area shrinks to a point, and distances run to the origin.
    return IsMeasurable(obj.parent()) ? obj.parent()->rect()->size() : Vector2(0);
}

float Gap(Vector2 edges) {
    // The absolute value keeps the length positive when the edges have crossed.
    return std::abs(edges.x - edges.y);
}

float Middle(Vector2 edges) {
    return (edges.x + edges.y) / 2;
}

}  // namespace

// The axis number does the selecting: UP is 1 on y and 0 on x, while LEFT is 0 - 1 = -1 on x and 1
// - 1 = 0 on y.
int SideOf(Align align, int axis) {
    switch (align) {
        case Align::UP:
            return axis;
        case Align::DOWN:
            return -axis;
        case Align::LEFT:
            return axis - 1;
        case Align::RIGHT:
            return 1 - axis;
        default:
            return 0;
    }
}

float GetBetweenTwoTargetSize(const Object& obj1, const Object& obj2, bool isHeight) {
    return Gap(FacingEdges(obj1, obj2, isHeight ? 1 : 0));
}

float GetBetweenSideAndTargetSize(const Object& obj, LayOutSize::SideType type) {
    // Indexed by SideType, so it must keep that enum's order.
    constexpr Align kEdgeOfSide[] = {Align::LEFT, Align::RIGHT, Align::UP, Align::DOWN};
    return Gap(SameEdges(obj, kEdgeOfSide[static_cast<int>(type)], ParentSize(obj)));
}

float GetBetweenCenterX(const Object& obj1, const Object& obj2) {
    return Middle(FacingEdges(obj1, obj2, 0));
}

float GetBetweenCenterY(const Object& obj1, const Object& obj2) {
    return Middle(FacingEdges(obj1, obj2, 1));
}

float GetBetweenScreenCenter(const Object& obj, Align align) {
    return Middle(SameEdges(obj, align, ScreenFacts::main().sizeCanvas()));
}

float GetBetweenParentCenter(const Object& obj, Align align, bool enableOffsetAdBanner) {
    Vector2 edges = SameEdges(obj, align, ParentSize(obj));
    // Here y is the second edge of the pair, the parent's, not a vertical coordinate. A bottom at
    // -500 with a banner of 100 becomes -400.
    if (align == Align::DOWN && enableOffsetAdBanner) edges.y += BannerHeights::main().heightAdCanvas();
    return Middle(edges);
}

std::vector<Object*> GetChildren(const Object& parent, bool includeHide) {
    std::vector<Object*> children = parent.children();
    // Works on a local list, so the parent keeps its children. An element with ignoreLayout is
    // dropped even when includeHide is set.
    std::erase_if(children, [includeHide](const Object* child) {
        const auto* element = child->GetComponent<LayOutElement>();
        return (!includeHide && !child->activeSelf()) || (element && element->ignoreLayout);
    });
    return children;
}

int GetChildCount(const Object& parent, bool includeHide) {
    return static_cast<int>(GetChildren(parent, includeHide).size());
}

}  // namespace pintu::LayOutUtil
