#pragma once

#include <optional>

#include "uikit/layout/LayOutBase.h"

namespace pintu {

/// Scales its object so that its picture fits or covers the parent, covers the screen, or follows a target's scale.
class LayOutScale : public LayOutBase {
public:
    enum class Type { MIN, MAX, SCREEN_MAX, TARGET, ByX, ByY };

    static void Describe(Fields<LayOutScale>& fields);

    // Each setter lays out at once.

    Type scaleType() const { return scaleType_; }
    void SetScaleType(Type value) { Change(scaleType_, value); }
    /// Margins taken off the parent's area.
    Vector2 offsetMin() const { return offsetMin_; }
    Vector2 offsetMax() const { return offsetMax_; }
    void SetOffsetMin(Vector2 value) { Change(offsetMin_, value); }
    void SetOffsetMax(Vector2 value) { Change(offsetMax_, value); }

    /// Takes that rule and scales by it.
    void UpdateType(Type ty);
    /// Fits the object's picture into the parent less the margins: all of it shows, or with `isMaxFit` it covers all.
    /// `ByX` and `ByY` fit one side only.
    void ScaleObj(Object& obj, bool isMaxFit) const;
    /// Gives the object the target's scale times `ratio`.
    void ScaleObjByTarget(Object& obj) const;

    Handle<Object> target;
    float ratio = 1;

protected:
    void Apply() override { UpdateType(scaleType_); }
    void OnCreate() override {}
    void OnStart() override;

private:
    /// None while the object's picture is missing.
    std::optional<Vector2> ContentSize(const Object& obj) const;
    void CoverScreen();
    static void SetScale(Object& obj, float scale) { obj.SetLocalScale({scale, scale, 1}); }

    Type scaleType_ = Type::MIN;
    Vector2 offsetMin_{0};
    Vector2 offsetMax_{0};
};

}  // namespace pintu
