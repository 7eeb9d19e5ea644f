#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace pintu {

/// Spreads objects over the cells of a grid inside a rectangle; row 0 is the lowest.
/// Inside a view, whose `LayOut()` hides the name, write `pintu::LayOut`.
class LayOut {
public:
    int count() const { return static_cast<int>(listItem.size()); }
    void AddItem(Object* obj) { listItem.emplace_back(obj); }
    void ReplaceItem(int idx, Object* obj);
    /// None for an index outside the list.
    Object* GetItem(int idx) const;
    void Clear() { listItem.clear(); }
    void DestroyAllItem();

    /// The centre of a cell.
    Vector2 GetItemPostion(int i_row, int j_col) const;
    /// Moves the items to their cells, row by row.
    void LayOutItem();

    int row = 0;
    int col = 0;
    Rect rect;
    /// Scales items that show a sprite to fill `itemScaleRatio` of their cell.
    bool isAutoFitSize = false;
    float itemScaleRatio = 1;
    std::vector<Handle<Object>> listItem;

private:
    Vector2 cellSize() const;
};

}  // namespace pintu
