#pragma once

#include "engine/core/Math.h"

namespace pintu {

/// The state of the finger, or the mouse, at one moment of a touch. Positions are screen pixels from the lower left.
struct PointerEvent {
    enum class Button { Primary, Secondary, Middle };

    Vector2 position{0};
    Vector2 pressPosition{0};
    /// The way since the previous event.
    Vector2 delta{0};
    Button button = Button::Primary;
    /// Set on a release that the finger did not make: the window lost focus, or a list took over the touch to scroll.
    bool isCancelled = false;
};

// A component hears of touches by deriving from these. The topmost thing under the finger is hit; for each interface
// the event goes to the nearest object, from the hit one upwards, that has an enabled component with that interface.

/// Hears the press, and then its release wherever that happens.
class PressReceiver {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After OnPointerUp, when the finger was lifted over the same receiver and the touch was not cancelled.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PressReceiver() = default;
};

/// Hears the finger move. Where the same object also took the press, it hears every move. Otherwise the drag begins
/// once the finger has gone a short way, and cancels the press: so a drag that starts on a cell scrolls, and does not
/// click.
class DragReceiver {
public:
    /// The finger has landed; a drag may or may not follow.
    virtual void OnGrab() {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragReceiver() = default;
};

/// Hears the mouse wheel, in notches; positive y is away from the user.
class WheelReceiver {
public:
    virtual void OnWheel(Vector2 notches) = 0;

protected:
    ~WheelReceiver() = default;
};

/// Takes part in the Back key. One release goes to one receiver: the active one that is drawn last, which is the one
/// last in hierarchy order. So a popup comes before an overlay, and an overlay before its page.
class BackReceiver {
public:
    virtual void OnBack() = 0;

protected:
    ~BackReceiver() = default;
};

}  // namespace pintu
