#include "uikit/layout/HorizontalOrVerticalLayoutBase.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(HorizontalOrVerticalLayoutBase, LayOutCells);
PINTU_COMPONENT(LayOutHorizontal, HorizontalOrVerticalLayoutBase);
PINTU_COMPONENT(LayOutVertical, HorizontalOrVerticalLayoutBase);
PINTU_COMPONENT(LayOutHorizontalH, LayOutHorizontal);
PINTU_COMPONENT(LayOutHorizontalV, LayOutHorizontal);
PINTU_COMPONENT(LayOutVerticalH, LayOutVertical);
PINTU_COMPONENT(LayOutVerticalV, LayOutVertical);

void HorizontalOrVerticalLayoutBase::Apply() {
    const std::vector<UiRect*> items = GetTotalItem();
    if (items.empty()) return;
    for (UiRect* item : items) SizeItem(*item);
    PlaceAlong(0, items);
    PlaceAlong(1, items);
    for (const UiRect* item : items) {
        LOG_DEBUG("GetItemPostion:item_w={} item_h={} pt={} w={} h={}", item->width(), item->height(),
                  ToString(item->anchoredPosition), rect().width(), rect().height());
    }
}

void HorizontalOrVerticalLayoutBase::PlaceAlong(int axis, const std::vector<UiRect*>& items) {
    const int count = static_cast<int>(items.size());
    const bool isOneCell = cellCount(axis) == 1;
    std::vector<float> lengthBefore{0};
    float longest = 0;
    for (const UiRect* item : items) {
        lengthBefore.push_back(lengthBefore.back() + item->size()[axis]);
        longest = std::max(longest, item->size()[axis]);
    }
    // Across the line the items stand side by side, so only the longest takes up room.
    if (expands(axis) && !controls(axis)) space[axis] = SpreadSpace(axis, isOneCell ? longest : lengthBefore.back());

    const float gap = space[axis];
    for (int position = 0; position < count; ++position) {
        const float length = items[position]->size()[axis];
        const float total = isOneCell ? length + 2 * gap : lengthBefore.back() + gap * static_cast<float>(count + 1);
        const int cell = CellOf(position)[axis];
        const float before = isOneCell ? length * static_cast<float>(cell)
                                       : lengthBefore[std::clamp(cell, 0, count)] + gap * static_cast<float>(cell);
        items[position]->anchoredPosition[axis] = StartOf(axis, total) + before + gap + length / 2;
    }
}

}  // namespace pintu
