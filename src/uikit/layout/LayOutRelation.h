#pragma once

#include "uikit/layout/LayOutPlacement.h"

namespace pintu {

/// Puts its object against the edge or corner of its parent that `align` names, or on that side of a target.
class LayOutRelation : public LayOutPlacement {
public:
    enum class Type { NONE, PARENT, TARGET };

    static void Describe(Fields<LayOutRelation>& fields);

    Type type() const { return type_; }
    void SetType(Type value) { Change(type_, value); }

    Handle<Object> target;

protected:
    void Apply() override;

private:
    Type type_ = Type::PARENT;
};

}  // namespace pintu
