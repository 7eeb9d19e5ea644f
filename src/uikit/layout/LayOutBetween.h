#pragma once

#include "uikit/layout/LayOutBase.h"

namespace pintu {

/// Centres its object in the gap between another object and that one's parent edge, or between two objects.
class LayOutBetween : public LayOutBase {
public:
    enum class Type { NONE, PARENT, TARGET, PARENT_SIDE_TARGET };

    static void Describe(Fields<LayOutBetween>& fields);

    Type type() const { return type_; }
    void SetType(Type value) { Change(type_, value); }
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 value) { Change(offset_, value); }

    Handle<Object> targetMain;
    Handle<Object> target2;

protected:
    void Apply() override;

private:
    Type type_ = Type::NONE;
    Vector2 offset_{0};
};

}  // namespace pintu
