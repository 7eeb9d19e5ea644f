#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/input/Pointer.h"

namespace pintu {

class Camera;
class Object;

/// The one way in for a finger, the mouse and the keys, from a window or a script. Events are queued, and delivered in
/// the next frame. The pointer is held inside the screen.
class Input {
public:
    enum class Key { Back, Enter, Backspace, Left, Right };
    struct Hit {
        Object* object;
        Vector3 worldPoint;
    };

    /// How long after the tap that opened a screen the screen takes no touch: a small child's slow double tap takes up
    /// to half a second, and a touch is seen only in the frame after it, which comes late while the new screen is
    /// being drawn. A second, deliberate tap comes later than this.
    static constexpr double kScreenHoldSeconds = 0.6;

    static Input& main();
    Input();
    ~Input();

    void PointerDown(Vector2 position, PointerEvent::Button button = PointerEvent::Button::Primary);
    void PointerMove(Vector2 position);
    void PointerUp();
    /// Ends the touch without a click.
    void PointerCancel();
    void Wheel(Vector2 notches);
    /// A key was released. The focused input field takes it; without one, only Back does anything.
    void KeyStroke(Key key);
    void TypeText(std::string text);

    void DeliverQueued();

    /// A screen has just been shown. When a tap of this frame or the one before showed it, touches that begin within
    /// `kScreenHoldSeconds` of that tap are dropped, from the press to the release: a small child taps twice, and the
    /// second tap belongs to the button that opened the screen, not to what the screen put under the finger. Keys and
    /// a touch that is already under way go on.
    void ScreenShown();

    /// Where the pointer was at the last delivered event.
    Vector2 position() const;
    bool isPressed() const;
    /// Whether that arrow key was delivered in this frame.
    bool WasStruck(Key arrow) const;

    /// The object that a touch there would hit.
    Object* HitTest(Vector2 position) const;
    /// The same among the world's colliders only.
    std::optional<Hit> HitTestWorld(Vector2 position) const;
    /// The collider of that layer that a ray from the camera through that point meets first, however far away it is
    /// and whatever lies in front of it on other layers.
    std::optional<Hit> HitTestLayer(const Camera& camera, Vector2 position, const std::string& layer) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace pintu
