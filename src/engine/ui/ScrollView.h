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
    Vector2 offset() const;
    /// Jumps there, as far as the content allows, and stops.
    void SetOffset(Vector2 offset);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vector2 notches) override;

    Handle<Object> content;
    bool horizontal = false;
    bool vertical = true;
    Event<> onScroll;
};

}  // namespace pintu
