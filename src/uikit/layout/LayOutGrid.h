#pragma once

#include "uikit/layout/LayOutCells.h"

namespace pintu {

/// Arranges its children in a grid whose cells have the children's own size.
class LayOutGrid : public LayOutCells {
public:
    static void Describe(Fields<LayOutGrid>& fields);

    /// The first child takes the place of honour: the middle of the first row, which is the short row if there is one.
    bool centersFirstItem = false;

protected:
    void Apply() override;

private:
    float Place(int axis, float length, int cell);
};

}  // namespace pintu
