#pragma once

#include "uikit/layout/LayOutCells.h"

namespace pintu {

/// Arranges its children in a grid whose cells have the children's own size.
class LayOutGrid : public LayOutCells {
public:
    static void Describe(Fields<LayOutGrid>& fields);

    /// A last row that is not full stands in the middle.
    bool centersLastRow = false;

protected:
    void Apply() override;

private:
    float Place(int axis, float length, int cell);
};

}  // namespace pintu
