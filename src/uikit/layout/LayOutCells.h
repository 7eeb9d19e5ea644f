#pragma once

#include "uikit/layout/LayOutBase.h"

namespace pintu {

/// What rows, columns and grids share: the children fill `row` x `col` cells of the object's rectangle, in order.
class LayOutCells : public LayOutBase {
public:
    static void Describe(Fields<LayOutCells>& fields);

    int row = 1;
    int col = 1;
    /// The layout sizes the children.
    bool childControlWidth = false;
    bool childControlHeight = false;
    /// The children are spread over the whole rectangle; `space` becomes what that leaves between them.
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

protected:
    void OnCreate() override {}

    // An axis is 0 for x and 1 for y.

    int cellCount(int axis) const { return axis == 0 ? col : row; }
    bool controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }

    /// The children to place, each with a rectangle; none when there is no cell to put them in.
    std::vector<Object*> LayOutChildren() const;
    /// The item's width and height: its share of the rectangle on an axis that the layout controls, else its own.
    float GetWidthItem(const UiRect& obj) const { return ItemLength(0, obj); }
    float GetHeightItem(const UiRect& obj) const { return ItemLength(1, obj); }
    float ItemLength(int axis, const UiRect& obj) const;
    /// Gives the item its share of the rectangle on the axes that the layout controls.
    void SizeItem(UiRect& item) const;
    /// The column and the row, from the lower left, of the item at that position.
    glm::ivec2 CellOf(int position) const;
    /// Where a run of that length begins: against the edge that `align` names on this axis, else centred.
    float StartOf(int axis, float length) const;
    /// The spacing that spreads items of that length, all together, over the axis.
    float SpreadSpace(int axis, float length) const;
};

}  // namespace pintu
