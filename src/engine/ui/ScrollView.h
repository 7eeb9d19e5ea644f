#pragma once

#include "engine/core/Event.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Object.h"

namespace pintu {

/// Scrolls a content object within its own rectangle: by drag with inertia and elastic ends, and by the mouse wheel.
/// It clips and takes touches all over that rectangle by itself, and keeps the content's top-left corner in its place.
class ScrollView : public Component, public DragReceiver, public WheelReceiver {
public:
    static void Describe(Fields<ScrollView>& fields);

    /// How far the content is scrolled to the right (x) and down (y), in canvas units.
    Vector2 offset() const { return offset_; }
    /// Jumps there, as far as the content allows, and stops.
    void SetOffset(Vector2 offset);

    void OnGrab() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vector2 notches) override;

    Handle<Object> content;
    bool horizontal = false;
    bool vertical = true;
    Event<> onScroll;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    /// The content was put in its place: in every frame, and whenever the offset changes.
    virtual void OnPlaced() {}

private:
    Vector2 axes() const { return {horizontal, vertical}; }
    Vector2 Clamped(Vector2 offset) const;
    void Coast(float seconds);
    void MoveTo(Vector2 offset);

    Vector2 offset_{0};
    Vector2 velocity_{0};
    bool isDragged_ = false;
    /// Where the finger would have the offset if the ends did not resist.
    Vector2 pulledTo_{0};
    Vector2 offsetAtLastFrame_{0};
    double lastDragTime_ = 0;
};

}  // namespace pintu
