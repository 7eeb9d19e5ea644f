/*
 * Computes sizes and positions anew from the anchors on each call, asking the parent's rectangle,
 * which may ask its own parent in turn.
 */
#include "engine/scene/UiRect.h"

#include "engine/scene/Object.h"

namespace pintu {

Rect UiRect::ParentFrame() const {
    const UiRect* parent = object_.parent() ? object_.parent()->rect() : nullptr;
    return parent ? parent->frame() : Rect();
}

Vector2 UiRect::size() const {
    // In a parent 800 wide, anchors at 0 and 1 with a delta of -20 give 780. Anchors at one point
    // need no look at the parent.
    return anchorMin == anchorMax ? sizeDelta : ParentFrame().size() * (anchorMax - anchorMin) + sizeDelta;
}

void UiRect::SetSize(Vector2 size) {
    sizeDelta = size - ParentFrame().size() * (anchorMax - anchorMin);
}

Rect UiRect::frame() const {
    const Vector2 extent = size();
    return {-extent.x * pivot.x, -extent.y * pivot.y, extent.x, extent.y};
}

Rect UiRect::worldFrame() const {
    return frame().Transformed(object_.localToWorld());
}

void UiRect::SetOffsets(Vector2 min, Vector2 max) {
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
}

void UiRect::Stretch() {
    anchorMin = Vector2(0);
    anchorMax = Vector2(1);
    SetOffsets(Vector2(0), Vector2(0));
}

Vector2 UiRect::anchorPoint() const {
    const Rect parent = ParentFrame();
    return parent.min() + parent.size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

}  // namespace pintu
