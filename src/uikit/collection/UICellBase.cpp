/*
 * Places the items of one row and makes them stand for that row's records. The items stay with the
 * row when it is reused; only their size, index and content change. UpdateItem works from rowIndex
 * and totalItem, so both must be set before it is called.
 */
#include "uikit/collection/UICellBase.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(UICellBase, TableViewCell);

UICellItemBase* UICellBase::GetItem(int idx) const {
    return idx >= 0 && idx < oneCellNum() ? listItem_[idx].get() : nullptr;
}

void UICellBase::ClearAllItem() {
    for (const auto& item : listItem_) {
        if (item) item->object().Destroy();
    }
    listItem_.clear();
}

void UICellBase::Arrange(Vector2 size) {
    const auto count = static_cast<float>(oneCellNum());
    // Four items in a width of 1000 get (1000 - 30) / 4 = 242.5 each. Their centres, measured from
    // the middle of the row, run from -378.75 in steps of 252.5 to 378.75.
    const Vector2 slot((size.x - (count - 1) * kGap) / count, size.y);
    float x = (slot.x - size.x) / 2;
    for (const auto& item : listItem_) {
        UiRect& frame = item->object().AddRect();
        frame.anchorMin = frame.anchorMax = frame.pivot = Vector2(0.5f);
        frame.anchoredPosition = {x, 0};
        frame.sizeDelta = slot;
        x += slot.x + kGap;
        // A reused row of unchanged size skips the layout of its items.
        if (Vector2(item->width, item->height) == slot) continue;
        const bool wasPlaced = item->width != 0;  // A new item lays itself out when it starts.
        item->width = slot.x;
        item->height = slot.y;
        if (wasPlaced) item->LayOut();
    }
}

void UICellBase::UpdateItem(const Callback<UICellItemBase&>& fill) {
    LOG_DEBUG("UICellBase UpdateItem count={}", oneCellNum());
    // Row 2 with four items covers 8 to 11. In a list of 10, items 8 and 9 are shown and filled,
    // while 10 and 11 are hidden but still get their index.
    int index = rowIndex * oneCellNum();
    for (const auto& item : listItem_) {
        item->index = index++;
        item->totalItem = totalItem;
        item->ShowContent(item->index < totalItem);
        if (item->index < totalItem) fill(*item);
    }
}

}  // namespace pintu
