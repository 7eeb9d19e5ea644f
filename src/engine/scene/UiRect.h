#pragma once

#include "engine/core/Math.h"

namespace pintu {

class Object;

/// An object's rectangle, placed against its parent's by two anchors. With both anchors at one point it has a fixed
/// size; with them apart it stretches. Nothing is cached, so every answer is always current.
class UiRect {
public:
    explicit UiRect(const Object& object) : object_(object) {}

    /// Fractions of the parent's rectangle, from its lower-left corner.
    Vector2 anchorMin{0.5f}, anchorMax{0.5f};
    /// The point of this rectangle, as fractions of it, that the object's position names.
    Vector2 pivot{0.5f};
    /// The pivot's distance from the matching point between the anchors.
    Vector2 anchoredPosition{0};
    /// How much larger the rectangle is than the area between its anchors.
    Vector2 sizeDelta{100};

    Vector2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }
    /// Gives the rectangle this size whatever its anchors.
    void SetSize(Vector2 size);
    /// The rectangle in the object's own coordinates, whose origin is the pivot.
    Rect frame() const;
    /// The upright box around it in the world, which on an overlay canvas is screen pixels.
    Rect worldFrame() const;

    /// The corners' distances from their anchors. Setting one leaves the other where it is.
    Vector2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vector2 offsetMax() const { return anchoredPosition + sizeDelta * (1.f - pivot); }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, offsetMax()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(offsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);

    /// Fills the parent: anchors at its corners and no offsets.
    void Stretch();
    bool isCenterAnchored() const { return anchorMin == Vector2(0.5f) && anchorMax == Vector2(0.5f); }

    /// Where `anchoredPosition` is measured from, in the parent's coordinates.
    Vector2 anchorPoint() const;

private:
    Rect ParentFrame() const;

    const Object& object_;
};

}  // namespace pintu
