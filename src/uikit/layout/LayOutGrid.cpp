/*
 * Gives each child a cell and works out the cell's centre from that child's own size, so columns
 * and rows line up only when the children are equally large. With `centersFirstItem` the
 * incomplete row comes first instead of last and is centred.
 */
#include "uikit/layout/LayOutGrid.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "uikit/layout/LayOutUtil.h"

namespace pintu {

PINTU_COMPONENT(LayOutGrid, LayOutCells);

void LayOutGrid::Describe(Fields<LayOutGrid>& fields) {
    fields.Field("centersFirstItem", &LayOutGrid::centersFirstItem);
}

Vector2 LayOutGrid::GetItemPostion(UiRect& obj, int r, int c) {
    SizeItem(obj);
    return {Place(0, GetWidthItem(obj), c), Place(1, GetHeightItem(obj), r)};
}

void LayOutGrid::Apply() {
    std::vector<Object*> items = LayOutChildren();
    if (items.empty()) return;
    // Seven children in three columns put 6 % 3 + 1 = 1 in the first row, while six fill it with
    // 3.
    const int inFirstRow = centersFirstItem ? (static_cast<int>(items.size()) - 1) % col + 1 : col;
    if (centersFirstItem && inFirstRow % 2 == 1) {
        // Three children a, b, c become b, a, c. An even row has no middle place, so its order
        // stays.
        std::rotate(items.begin(), items.begin() + 1, items.begin() + inFirstRow / 2 + 1);
    }
    int position = 0;
    for (Object* child : items) {
        UiRect& item = *child->rect();
        // Later items skip the cells that the short row leaves empty, so the second row starts at
        // a full multiple of `col`.
        const glm::ivec2 cell = CellOf(position < inFirstRow ? position : position + col - inFirstRow);
        item.anchoredPosition = GetItemPostion(item, cell.y, cell.x);
        if (position < inFirstRow) {
            // This reads `space.x` after GetItemPostion, which may just have stored it. One item
            // in three columns moves by one whole column.
            item.anchoredPosition.x += (item.width() + space.x) * static_cast<float>(col - inFirstRow) / 2;
        }
        LOG_DEBUG("GetItemPostion:idx={} r={} c={} pt={}", position, cell.y, cell.x, ToString(item.anchoredPosition));
        ++position;
    }
}

float LayOutGrid::Place(int axis, float length, int cell) {
    const auto cells = static_cast<float>(cellCount(axis));
    // The spacing must be stored before the start is computed from it. Three items of 20 in a
    // width of 100 get 10, and cell 1 lands at -50 + 30 + 10 + 10 = 0. If the axis is controlled
    // too, the sum returns the old spacing.
    if (expands(axis)) space[axis] = SpreadSpace(axis, length * cells);
    // One alignment serves both axes: the axis that it does not speak of starts at the centre line.
    const bool isAligned = expands(axis) || align == Align::CENTER || LayOutUtil::SideOf(align, axis) != 0;
    const float start = isAligned ? StartOf(axis, length * cells + space[axis] * (cells + 1)) : 0;
    return start + (length + space[axis]) * static_cast<float>(cell) + space[axis] + length / 2;
}

}  // namespace pintu
