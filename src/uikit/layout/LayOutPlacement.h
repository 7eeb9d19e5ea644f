#pragma once

#include <optional>

#include "uikit/layout/LayOutBase.h"

namespace pintu {

/// What the relation layouts share: putting the object against an edge of its parent, or beside a target.
class LayOutPlacement : public LayOutBase {
public:
    static void Describe(Fields<LayOutPlacement>& fields);

    /// Pushes inwards from the parent's edge, and away from a target. Setting it lays out.
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 value) { Change(offset_, value); }

    /// Puts the object's centre, not its edge, on the edge.
    bool isOutSide = false;

protected:
    // An axis is 0 for x and 1 for y; a side is -1 for left or down, 1 for right or up, and 0 for neither.
    // Each answers none when the side is 0 or there is nothing to measure.

    std::optional<float> InsideParent(int axis, int side) const;
    std::optional<float> Beside(const Object* target, int axis, int side) const;
    /// Moves along the axis when there is a coordinate. Only a y that a rule gave is raised by the banner.
    void MoveTo(int axis, std::optional<float> coordinate);
    void MoveOnto(const Object* target);

private:
    float HalfSize(int axis) const;

    Vector2 offset_{0};
};

}  // namespace pintu
