#pragma once

#include "uikit/layout/LayOutBase.h"

namespace pintu {

/// Puts its object at one place of its parent in portrait and at another in landscape. A place is two fractions of the
/// room that the object has to move in: (0, 0) is the lower-left corner, (0.5, 1) the middle of the top edge.
class LayOutDock : public LayOutBase {
public:
    static void Describe(Fields<LayOutDock>& fields);

    Vector2 portrait{0.5f};
    Vector2 landscape{0.5f};
    /// Added to the position in landscape.
    Vector2 landscapeOffset{0};
    /// Kept clear along the parent's edges.
    float margin = 24;
    /// Docks in the parent's parent instead, for one of a group that stands apart from the rest.
    bool leavesParent = false;

protected:
    void Apply() override;
};

}  // namespace pintu
