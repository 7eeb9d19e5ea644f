#include "uikit/layout/LayOutGrid.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "uikit/layout/LayOutUtil.h"

namespace pintu {

PINTU_COMPONENT(LayOutGrid, LayOutCells);

void LayOutGrid::Describe(Fields<LayOutGrid>& fields) {
    fields.Field("centersLastRow", &LayOutGrid::centersLastRow);
}

void LayOutGrid::Apply() {
    const std::vector<UiRect*> items = GetTotalItem();
    const int count = static_cast<int>(items.size());
    int position = 0;
    for (UiRect* item : items) {
        SizeItem(*item);
        const glm::ivec2 cell = CellOf(position);
        item->anchoredPosition = {Place(0, item->width(), cell.x), Place(1, item->height(), cell.y)};
        if (const int inLastRow = count % col; centersLastRow && position >= count - inLastRow) {
            item->anchoredPosition.x += (item->width() + space.x) * static_cast<float>(col - inLastRow) / 2;
        }
        LOG_DEBUG("GetItemPostion:idx={} r={} c={} pt={}", position, cell.y, cell.x, ToString(item->anchoredPosition));
        ++position;
    }
}

float LayOutGrid::Place(int axis, float length, int cell) {
    const auto cells = static_cast<float>(cellCount(axis));
    if (expands(axis)) space[axis] = SpreadSpace(axis, length * cells);
    // One alignment serves both axes: the axis that it does not speak of starts at the centre line.
    const bool isAligned = expands(axis) || align == Align::CENTER || LayOutUtil::SideOf(align, axis) != 0;
    const float start = isAligned ? StartOf(axis, length * cells + space[axis] * (cells + 1)) : 0;
    return start + (length + space[axis]) * static_cast<float>(cell) + space[axis] + length / 2;
}

}  // namespace pintu
