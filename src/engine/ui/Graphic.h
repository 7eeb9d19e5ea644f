#pragma once

#include "engine/render/Drawable.h"

namespace pintu {

/// A drawable of a canvas. It fills its object's UI rectangle.
class Graphic : public Drawable {
public:
    static void Describe(Fields<Graphic>& fields);

    Color color;
    MaterialPtr material;
    /// Whether it takes a touch, even where it is transparent, and so keeps it from what lies beneath.
    bool isTouchTarget = true;
};

/// Takes touches all over its rectangle and shows nothing.
class TouchArea : public Graphic {
public:
    void Paint(Painter& /*painter*/) override {}
};

/// The largest rectangle with the proportions of `size` that fits into `area`, centred in it.
Rect FitInside(const Rect& area, Vector2 size);

/// Cuts off the graphics on and below its object, and their touches, at the object's rectangle.
class Clip : public Component {};

/// Fades the graphics on and below its object together, and can make them all deaf to touches.
class CanvasGroup : public Component {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    float alpha = 1;
    /// When false they still shield what lies beneath, but no receiver on or below the object hears of a touch.
    bool interactable = true;
};

}  // namespace pintu
