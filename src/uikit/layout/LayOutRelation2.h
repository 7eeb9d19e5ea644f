#pragma once

#include "uikit/layout/LayOutPlacement.h"

namespace pintu {

/// Places its object with one rule for each axis: against the parent, beside a target, or in the middle of a gap.
class LayOutRelation2 : public LayOutPlacement {
public:
    enum class Type { NONE, PARENT, TARGET, BETWEEN_SIDE_TARGET, BETWEEN_TWO_TARGET };

    static void Describe(Fields<LayOutRelation2>& fields);

    void LayOutX() { Place(0, typeX_, alignX, targetX, targetX2); }
    void LayOutY() { Place(1, typeY, alignY, targetY, targetY2); }

    Type typeX() const { return typeX_; }
    void SetTypeX(Type value) { Change(typeX_, value); }

    Type typeY = Type::PARENT;
    Handle<Object> targetX, targetX2;
    Handle<Object> targetY, targetY2;

protected:
    void Apply() override;

private:
    void Place(int axis, Type type, Align side, const Object* target, const Object* target2);

    Type typeX_ = Type::PARENT;
};

/// Places in landscape only.
class LayOutRelationH : public LandscapeOnly<LayOutRelation2> {};

/// Places in portrait only.
class LayOutRelationV : public PortraitOnly<LayOutRelation2> {};

}  // namespace pintu
