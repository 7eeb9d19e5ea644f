#pragma once

#include "uikit/layout/LayOutCells.h"

namespace pintu {

/// Arranges its children in a grid whose cells have the children's own size.
class LayOutGrid : public LayOutCells {
protected:
    void Apply() override;

private:
    float Place(int axis, float length, int cell);
};

}  // namespace pintu
