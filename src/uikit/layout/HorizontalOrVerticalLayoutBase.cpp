/*
 * Places children of differing sizes one after another, running the same arithmetic for x and for
 * y. A pass refreshes the item list, settles the spacing on expanding axes, then gives each item a
 * centre measured from the rectangle's middle. The spacing has to be final before the first item
 * is placed, because the running totals read it.
 */
#include "uikit/layout/HorizontalOrVerticalLayoutBase.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(HorizontalOrVerticalLayoutBase, LayOutCells);
// The second argument passes over the templates LayOutLine and LayOutOriented and names the
// nearest plain class.
PINTU_COMPONENT(LayOutHorizontal, HorizontalOrVerticalLayoutBase);
PINTU_COMPONENT(LayOutVertical, HorizontalOrVerticalLayoutBase);
PINTU_COMPONENT(LayOutHorizontalH, LayOutHorizontal);
PINTU_COMPONENT(LayOutHorizontalV, LayOutHorizontal);
PINTU_COMPONENT(LayOutVerticalH, LayOutVertical);
PINTU_COMPONENT(LayOutVerticalV, LayOutVertical);

void HorizontalOrVerticalLayoutBase::GetTotalItem() {
    listItem.clear();
    for (Object* child : LayOutChildren()) listItem.emplace_back(child);
}

// Gaps are counted by index but lengths by live handle, so an item whose handle has gone null
// still leaves its gap. With widths 10 and 30 and a space of 5, an `end` of 0 gives 5 + 10 = 15,
// and a negative one gives 3 * 5 + 40 = 55.
float HorizontalOrVerticalLayoutBase::TotalItem(int axis, int end) const {
    const int count = static_cast<int>(listItem.size());
    const int spaces = (end < 0 ? count : end) + 1;
    float total = space[axis] * static_cast<float>(spaces);
    for (int i = 0; i < count && (end < 0 || i <= end); ++i) {
        if (listItem[i]) total += ItemLength(axis, *listItem[i]->rect());
    }
    return total;
}

float HorizontalOrVerticalLayoutBase::Occupied(int axis) const {
    float sum = 0;
    float longest = 0;
    for (const Handle<Object>& item : listItem) {
        if (!item) continue;
        const float length = ItemLength(axis, *item->rect());
        sum += length;
        longest = std::max(longest, length);
    }
    // Across a line the items stand side by side, so only the longest takes up room there. Summing them would push
    // every item off the middle, and out of the rectangle once they are more than it holds.
    return cellCount(axis) == 1 ? longest : sum;
}

Vector2 HorizontalOrVerticalLayoutBase::GetItemPostion(UiRect& obj, int r, int c) const {
    SizeItem(obj);
    const Vector2 item(GetWidthItem(obj), GetHeightItem(obj));
    const Vector2 cell(c, r);
    Vector2 total(0);
    Vector2 pt(0);
    for (int axis : {0, 1}) {
        const bool isOneCell = cellCount(axis) == 1;
        total[axis] = isOneCell ? item[axis] + 2 * space[axis] : TotalItem(axis, -1);
        // TotalItem takes a negative `end` to mean all the items, so the first cell must not pass
        // its -1 on.
        const int before = static_cast<int>(cell[axis]) - 1;
        const float offset = isOneCell ? item[axis] * cell[axis] : (before < 0 ? 0 : TotalItem(axis, before));
        // For those two widths, centred from left to right, the run starts at -27.5 and the
        // centres fall at -17.5 and 7.5, which leaves 5 between the items.
        pt[axis] = StartOf(axis, total[axis]) + offset + item[axis] / 2 + space[axis];
    }
    const Vector2 own = rect().size();
    LOG_DEBUG("GetItemPostion:w_total={} GetWidthTotalItem={} col={} w={} space.x={}", total.x, GetWidthTotalItem(-1),
              col, own.x, space.x);
    LOG_DEBUG("GetItemPostion:h_total={} GetHeightTotalItem={} col={} w={}", total.y, GetHeightTotalItem(-1), col,
              own.x);
    LOG_DEBUG("GetItemPostion:item_w={} item_h={} r={} c={} pt={} w={} h={}", item.x, item.y, r, c, ToString(pt), own.x,
              own.y);
    return pt;
}

void HorizontalOrVerticalLayoutBase::Apply() {
    GetTotalItem();
    // The list is also empty when `row` or `col` is not positive, which keeps CellOf from dividing
    // by zero.
    if (listItem.empty()) return;
    for (int axis : {0, 1}) {
        // A controlled axis is left out, since its items already share whatever `space` leaves.
        // Otherwise two columns of 10 and 30 in a width of 100 get (100 - 40) / 3 = 20.
        if (expands(axis) && !controls(axis)) space[axis] = SpreadSpace(axis, Occupied(axis));
    }
    for (int position = 0; position < std::ssize(listItem); ++position) {
        UiRect& item = *listItem[position]->rect();
        const glm::ivec2 cell = CellOf(position);
        item.anchoredPosition = GetItemPostion(item, cell.y, cell.x);
    }
}

}  // namespace pintu
