/*
 * Supplies the cell arithmetic that lines and grids build on: which children count, how long they
 * are, which cell each gets and where a run begins. Coordinates are measured from the rectangle's
 * centre, and a run includes a space before its first item and after its last.
 */
#include "uikit/layout/LayOutCells.h"

#include "engine/scene/Fields.h"
#include "uikit/layout/LayOutUtil.h"

namespace pintu {

PINTU_COMPONENT(LayOutCells, LayOutBase);

void LayOutCells::Describe(Fields<LayOutCells>& fields) {
    fields.Field("row", &LayOutCells::row)
        .Field("col", &LayOutCells::col)
        .Field("childControlWidth", &LayOutCells::childControlWidth)
        .Field("childControlHeight", &LayOutCells::childControlHeight)
        .Field("childForceExpandWidth", &LayOutCells::childForceExpandWidth)
        .Field("childForceExpandHeight", &LayOutCells::childForceExpandHeight);
}

std::vector<Object*> LayOutCells::LayOutChildren() const {
    if (row <= 0 || col <= 0) return {};
    std::vector<Object*> items = LayOutUtil::GetChildren(object(), enableHide);
    // Callers dereference rect() unchecked, so children without one are dropped here and use up no
    // cell.
    std::erase_if(items, [](const Object* child) { return !child->rect(); });
    return items;
}

float LayOutCells::ItemLength(int axis, const UiRect& obj) const {
    if (!controls(axis)) return obj.size()[axis];
    const auto cells = static_cast<float>(cellCount(axis));
    // Three columns in a width of 100 with a space of 10 get (100 - 4 * 10) / 3 = 20 each.
    return (rect().size()[axis] - space[axis] * (cells + 1)) / cells;
}

void LayOutCells::SizeItem(UiRect& item) const {
    if (childControlWidth || childControlHeight) item.SetSize({GetWidthItem(item), GetHeightItem(item)});
}

// Needs a positive `col`. Rows count upwards, so with 2 rows of 3 filled from the top left,
// position 4 becomes column 1, row 0.
glm::ivec2 LayOutCells::CellOf(int position) const {
    const int c = position % col;
    const int r = position / col;
    return {dispLayHorizontal == DispLayHorizontal::RIGHT_TO_LEFT ? col - 1 - c : c,
            dispLayVertical == DispLayVertical::BOTTOM_TO_TOP ? r : row - 1 - r};
}

// In a width of 100, a run of 60 begins at -50 on the left, -10 on the right and -30 when centred.
// An expanding axis ignores `align`, as its run fills the rectangle.
float LayOutCells::StartOf(int axis, float length) const {
    const float half = rect().size()[axis] / 2;
    const int side = expands(axis) ? -1 : LayOutUtil::SideOf(align, axis);
    if (side == 0) return -length / 2;
    return side < 0 ? -half : half - length;
}

// Negative when the items are longer than the rectangle, which makes them overlap evenly.
float LayOutCells::SpreadSpace(int axis, float length) const {
    return (rect().size()[axis] - length) / static_cast<float>(cellCount(axis) + 1);
}

}  // namespace pintu
