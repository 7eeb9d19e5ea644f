/*
 * Keeps a list of object handles and moves the objects to the centres of equal cells, taking list
 * order as cell order. The caller sets the rectangle, rows and columns before asking for
 * positions.
 */
#include "uikit/layout/LayOut.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"

namespace pintu {

void LayOut::ReplaceItem(int idx, Object* obj) {
    if (idx >= 0 && idx < count()) listItem[idx] = obj;
}

Object* LayOut::GetItem(int idx) const {
    return idx >= 0 && idx < count() ? listItem[idx].get() : nullptr;
}

void LayOut::DestroyAllItem() {
    for (const Handle<Object>& item : listItem) {
        if (item) item->Destroy();
    }
    Clear();
}

Vector2 LayOut::cellSize() const {
    // The lower bound of 1 avoids a division by zero while the grid has no size yet.
    return rect.size() / Vector2(std::max(col, 1), std::max(row, 1));
}

Vector2 LayOut::GetItemPostion(int i_row, int j_col) const {
    return rect.min() + cellSize() * (Vector2(j_col, i_row) + 0.5f);
}

void LayOut::LayOutItem() {
    // Two negative counts would multiply to a positive limit. A `col` of 0 needs no check, because
    // the loop then never runs.
    if (row <= 0) return;
    for (int k = 0; k < std::min(count(), row * col); ++k) {
        Object* item = listItem[k];
        if (!item) continue;
        item->AddRect().anchoredPosition = GetItemPostion(k / col, k % col);
        const auto* renderer = item->GetComponent<SpriteRenderer>();
        if (!isAutoFitSize || !renderer || renderer->localBounds().empty()) continue;
        // The smaller ratio keeps the sprite's proportions: 80 x 80 of room for a 2 x 4 sprite
        // gives min(40, 20) = 20.
        const Vector2 fit = cellSize() * itemScaleRatio / renderer->localBounds().size();
        item->SetLocalScale({Vector2(std::min(fit.x, fit.y)), item->localScale().z});
    }
}

}  // namespace pintu
