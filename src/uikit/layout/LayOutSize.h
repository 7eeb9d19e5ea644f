#pragma once

#include <optional>

#include "uikit/layout/LayOutBase.h"

namespace pintu {

/// Sizes its object from its parent, a target, a gap or fixed values, with one rule for each axis.
class LayOutSize : public LayOutBase {
public:
    enum class Type {
        MATCH_CONTENT,
        MATCH_PARENT,
        MATCH_TARGET,
        MATCH_PARENT_MIN,
        MATCH_PARENT_MAX,
        MATCH_WIDTH,
        MATCH_HEIGHT,
        BETWEEN_SIDE_TARGET,
        BETWEEN_TWO_TARGET,
        MATCH_VALUE,
        MATCH_VALUE_Canvas
    };
    enum class SideType { LEFT, RIGHT, UP, DOWN };
    enum class TypeWidthHeightScale { NONE, MIN, MAX };

    static void Describe(Fields<LayOutSize>& fields);

    // Each setter lays out at once.

    /// The fixed values; in landscape with `enableLandscape` these are `widthH` and `heightH`.
    float width() const { return IsUseLandscape() ? widthH : width_; }
    float height() const { return IsUseLandscape() ? heightH : height_; }
    void SetWidth(float value) { Change(IsUseLandscape() ? widthH : width_, value); }
    void SetHeight(float value) { Change(IsUseLandscape() ? heightH : height_, value); }
    /// What is taken off the size. Given in canvas units, read in the object's own.
    Vector2 offsetMin() const { return InOwnUnits(offsetMin_); }
    Vector2 offsetMax() const { return InOwnUnits(offsetMax_); }
    void SetOffsetMin(Vector2 value) { Change(offsetMin_, value); }
    void SetOffsetMax(Vector2 value) { Change(offsetMax_, value); }
    Type typeX() const { return typeX_; }
    Type typeY() const { return typeY_; }
    void SetTypeX(Type value) { Change(typeX_, value); }
    void SetTypeY(Type value) { Change(typeY_, value); }
    TypeWidthHeightScale typeWidthHeightScale() const { return typeWidthHeightScale_; }
    void SetTypeWidthHeightScale(TypeWidthHeightScale value) { Change(typeWidthHeightScale_, value); }

    /// Sets the size from the rules. One run also settles a side that copies the other.
    void UpdateSize();

    float ratioW = 1;
    float ratioH = 1;
    Handle<Object> target;
    Handle<Object> target2;
    float widthH = 1;
    float heightH = 1;
    SideType sideType = SideType::LEFT;

protected:
    void Apply() override { UpdateSize(); }

private:
    /// The length that the axis's rule gives; none when the rule leaves it alone or copies the other axis.
    std::optional<float> Measure(int axis, Vector2 parent) const;
    Vector2 InOwnUnits(Vector2 canvasUnits) const;

    float width_ = 1;
    float height_ = 1;
    Vector2 offsetMin_{0};
    Vector2 offsetMax_{0};
    Type typeX_ = Type::MATCH_CONTENT;
    Type typeY_ = Type::MATCH_CONTENT;
    TypeWidthHeightScale typeWidthHeightScale_ = TypeWidthHeightScale::NONE;
};

/// Sizes in landscape only.
class LayOutSizeH : public LandscapeOnly<LayOutSize> {};

/// Sizes in portrait only.
class LayOutSizeV : public PortraitOnly<LayOutSize> {};

}  // namespace pintu
