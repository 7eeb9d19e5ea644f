#pragma once

#include "uikit/layout/LayOutCells.h"

namespace pintu {

/// Arranges its children in a grid whose cells have the children's own size.
class LayOutGrid : public LayOutCells {
public:
    static void Describe(Fields<LayOutGrid>& fields);

    /// The first child takes the place of honour: the middle of the first row, which is the short row if there is one.
    bool centersFirstItem = false;

    /// The centre of the cell in row `r` and column `c` for an item of that size, which it gives the item first on the
    /// axes that the grid controls. An axis that expands stores its spacing.
    Vector2 GetItemPostion(UiRect& obj, int r, int c);

protected:
    void Apply() override;

private:
    float Place(int axis, float length, int cell);
};

}  // namespace pintu
