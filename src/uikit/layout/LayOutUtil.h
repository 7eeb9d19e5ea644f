#pragma once

#include <vector>

#include "uikit/layout/LayOutSize.h"

/// Measures gaps and midpoints between objects that have rectangles, for the layout components.
namespace pintu::LayOutUtil {

/// Along an axis (0 for x, 1 for y): -1 for LEFT or DOWN, 1 for RIGHT or UP, and 0 for any other alignment.
int SideOf(LayOutBase::Align align, int axis);

/// The gap between two siblings; for two that overlap, the size of the overlap.
float GetBetweenTwoTargetSize(const Object& obj1, const Object& obj2, bool isHeight);
/// The gap between an edge of the parent and the same edge of the object.
float GetBetweenSideAndTargetSize(const Object& obj, LayOutSize::SideType type);

/// The middle of the gap between two siblings.
float GetBetweenCenterX(const Object& obj1, const Object& obj2);
float GetBetweenCenterY(const Object& obj1, const Object& obj2);
/// The middle between an edge of the object and the same edge of the canvas; 0 when `align` names no edge.
float GetBetweenScreenCenter(const Object& obj, LayOutBase::Align align);
/// The same with the parent, whose bottom edge may be raised by the banner.
float GetBetweenParentCenter(const Object& obj, LayOutBase::Align align, bool enableOffsetAdBanner);

/// The children that take part in a row, a column or a grid.
std::vector<Object*> GetChildren(const Object& parent, bool includeHide);
int GetChildCount(const Object& parent, bool includeHide);

/// Whether the object exists and has a rectangle to measure.
inline bool IsMeasurable(const Object* obj) {
    return obj && obj->rect();
}

}  // namespace pintu::LayOutUtil
