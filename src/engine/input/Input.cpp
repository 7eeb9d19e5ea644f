/*
 * Pointer, wheel, key and text events become closures in a queue, which `DeliverQueued` runs in
 * order of arrival. What an event hits, and which field has the focus, is therefore decided at
 * delivery, against the scene as it then is. A press picks one audience for press events and one
 * for drag events, and later moves and the release go to these, whatever lies under the pointer by
 * then. Clicks leave their frame and time behind, from which `ScreenShown` works out how long new
 * presses are dropped.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"

namespace pintu {
namespace {

// One enabled group that is not interactable, on the object or on any ancestor, is enough; a group
// nearer to the object cannot lift it.
bool IsDeaf(const Object* object) {
    for (; object; object = object->parent()) {
        const auto* group = object->GetComponent<CanvasGroup>();
        if (group && group->enabled && !group->interactable) return true;
    }
    return false;
}

/// The components of one object that hear one kind of event.
template <class Receiver>
struct Audience {
    // Climbs from the hit object to the first one with an enabled receiver and takes all such
    // receivers there. A null or deaf hit gives an empty audience, and the event is not offered to
    // anything behind it.
    static Audience NearestTo(Object* hit) {
        Audience found;
        if (IsDeaf(hit)) return found;
        for (; hit && !found.object; hit = hit->parent()) {
            for (const auto& component : hit->components()) {
                if (!component->enabled || !dynamic_cast<Receiver*>(component.get())) continue;
                found.object = hit;
                found.members.emplace_back(component.get());
            }
        }
        return found;
    }

    template <class Method, class... Args>
    void Tell(Method method, const Args&... args) const {
        for (const Handle<Component>& member : members) {
            // Each handle is tested just before its call, because an earlier receiver may have
            // destroyed this one.
            if (member) Faults::Guard([&] { (dynamic_cast<Receiver&>(*member).*method)(args...); });
        }
    }

    Handle<Object> object;
    std::vector<Handle<Component>> members;
};

Vector2 OnScreen(Vector2 position) {
    // The last pixel is the size less one: at a width of 1080, x runs from 0 to 1079.
    return glm::clamp(position, Vector2(0), Screen::main().size() - 1.f);
}

/// A child's finger slips while it taps, so the way is generous.
float DragThreshold() {
    // On a screen of 1080 by 1920 this makes 21.6 pixels.
    constexpr float kShareOfScreen = 0.02f;
    return kShareOfScreen * std::min(Screen::main().width(), Screen::main().height());
}

void DeliverBack() {
    Component* topmost = nullptr;
    for (Component* component : Scene::main().root().GetComponentsInChildren<Component>()) {
        // Later matches overwrite earlier ones, and `OnBack` is called after the walk, so it may
        // change the hierarchy.
        if (dynamic_cast<BackReceiver*>(component) && component->isActiveAndEnabled()) topmost = component;
    }
    if (topmost) dynamic_cast<BackReceiver&>(*topmost).OnBack();
}

}  // namespace

struct Input::State {
    void Queue(std::function<void()> delivery) {
        queued.push_back(std::move(delivery));
        RequestFrame();
    }

    void Press(Object* hit, Vector2 position, PointerEvent::Button button) {
        event = {.position = position, .pressPosition = position, .button = button};
        isPressed = true;
        // Both audiences are found before anyone is told, since a callback may change the scene.
        pressed = Audience<PressReceiver>::NearestTo(hit);
        dragged = Audience<DragReceiver>::NearestTo(hit);
        InputField* field = InputField::Focused();
        // A press on anything but the focused field ends its editing, before the new receiver
        // hears of the press.
        if (field && pressed.object != &field->object()) field->EndEditing();
        dragged.Tell(&DragReceiver::OnGrab);
        pressed.Tell(&PressReceiver::OnPointerDown, event);
    }

    void Move(Vector2 position) {
        if (position == event.position) return;
        event.delta = position - event.position;
        // Kept up to date without a touch too, because the wheel and the release are hit-tested at
        // this position.
        event.position = position;
        if (!dragged.object) return;
        if (!dragged.object->activeInHierarchy()) return Release(nullptr, true);
        if (!isDragging) {
            // When one object hears both, the drag begins with the first move and the press stays
            // alive.
            if (dragged.object != pressed.object) {
                if (glm::distance(position, event.pressPosition) < DragThreshold()) return;
                PointerEvent cancel = event;
                cancel.isCancelled = true;
                // `pressed` is emptied here, so the release later brings this receiver neither a
                // second OnPointerUp nor a click.
                std::exchange(pressed, {}).Tell(&PressReceiver::OnPointerUp, cancel);
            }
            isDragging = true;
            // The first delta covers the whole way from the press, so the threshold is not lost:
            // pressed at x 100 and begun at 130, it is 30, even if the last move was 5.
            // OnBeginDrag and the first OnDrag both get it.
            event.delta = position - event.pressPosition;
            dragged.Tell(&DragReceiver::OnBeginDrag, event);
        }
        dragged.Tell(&DragReceiver::OnDrag, event);
    }

    void Release(Object* hit, bool isCancelled) {
        // Without a press this does nothing, so it can be called before each new press and after a
        // dropped one.
        if (!std::exchange(isPressed, false)) return;
        event.delta = Vector2(0);
        event.isCancelled = isCancelled;
        // The touch is cleared before any receiver runs; one that asks `isPressed` already gets
        // false.
        const auto wasPressed = std::exchange(pressed, {});
        const auto wasDragged = std::exchange(dragged, {});
        // The receivers are compared, not the hit objects, so the finger may slide from a button's
        // label to its icon and still click.
        const bool isClick = !isCancelled && Audience<PressReceiver>::NearestTo(hit).object == wasPressed.object;
        // Noted before the callbacks, because a click handler may show a screen, and `ScreenShown`
        // reads both values.
        if (isClick) tapFrame = Clock::main().frame(), tapTime = Clock::main().now();
        wasPressed.Tell(&PressReceiver::OnPointerUp, event);
        if (isClick) wasPressed.Tell(&PressReceiver::OnPointerClick, event);
        if (std::exchange(isDragging, false)) wasDragged.Tell(&DragReceiver::OnEndDrag, event);
    }

    std::vector<std::function<void()>> queued;
    std::vector<Key> arrows;
    /// The frame and time of the last click, and the time until which a new touch is dropped.
    int64_t tapFrame = -2;
    double tapTime = 0;
    double holdUntil = 0;
    PointerEvent event;
    bool isPressed = false;
    bool isDragging = false;
    Audience<PressReceiver> pressed;
    Audience<DragReceiver> dragged;
};

Input& Input::main() {
    return RunLocal<Input>();
}

Input::Input() : state_(std::make_unique<State>()) {}
Input::~Input() = default;

void Input::PointerDown(Vector2 position, PointerEvent::Button button) {
    state_->Queue([this, at = OnScreen(position), button] {
        state_->Release(nullptr, true);  // The release of an earlier touch may have been lost.
        if (Clock::main().now() < state_->holdUntil) {
            LOG_DEBUG("A touch that came before the new screen had been seen is dropped");
            // Only the position is taken over. No press is recorded, so the moves and the release
            // of this touch reach nobody.
            state_->event.position = at;
            return;
        }
        state_->Press(HitTest(at), at, button);
    });
}

void Input::PointerMove(Vector2 position) {
    state_->Queue([this, at = OnScreen(position)] { state_->Move(at); });
}

void Input::PointerUp() {
    state_->Queue([this] { state_->Release(HitTest(position()), false); });
}

void Input::PointerCancel() {
    state_->Queue([this] { state_->Release(nullptr, true); });
}

void Input::Wheel(Vector2 notches) {
    state_->Queue([this, notches] {
        Audience<WheelReceiver>::NearestTo(HitTest(position())).Tell(&WheelReceiver::OnWheel, notches);
    });
}

void Input::KeyStroke(Key key) {
    state_->Queue([this, key] {
        if (key == Key::Left || key == Key::Right) {
            state_->arrows.push_back(key);
        } else if (InputField* field = InputField::Focused()) {
            // Enter and Back both end the editing; such a Back does not go on to a BackReceiver.
            key == Key::Backspace ? field->EraseLast() : field->EndEditing();
        } else if (key == Key::Back) {
            // The touch under way is cancelled, so lifting the finger cannot click on what Back
            // brings up.
            state_->Release(nullptr, true);
            // A deliberate key: what it shows was not opened by a tap, and the next tap acts.
            state_->tapFrame = -2;
            state_->holdUntil = 0;
            DeliverBack();
        }
    });
}

void Input::TypeText(std::string text) {
    state_->Queue([text = std::move(text)] {
        // Text that arrives while no field has the focus is dropped.
        if (InputField* field = InputField::Focused()) field->Type(text);
    });
}

bool Input::WasStruck(Key arrow) const {
    return std::ranges::find(state_->arrows, arrow) != state_->arrows.end();
}

void Input::DeliverQueued() {
    // Arrows thus count as struck from their delivery until the next call.
    state_->arrows.clear();
    // The queue is taken out first: events that a callback queues wait for the next call and do
    // not disturb this loop.
    for (const auto& delivery : std::exchange(state_->queued, {})) {
        // A reply or an earlier tap of this very frame may have built a screen; nothing is touched before it has
        // started.
        Scene::main().StartNewComponents();
        Faults::Guard(delivery);
    }
}

// A click in frame 10 counts in frames 10 and 11. If it came at 5.0 seconds, presses delivered
// before 5.6 are dropped. The value -2 in `tapFrame` means no click, as it is too far back for any
// frame from 0 on.
void Input::ScreenShown() {
    // From the tap rather than from now: the second tap of a double tap comes at its own pace, however long the
    // screen took to build.
    if (Clock::main().frame() - state_->tapFrame <= 1)
        state_->holdUntil = std::max(state_->holdUntil, state_->tapTime + kScreenHoldSeconds);
}

Vector2 Input::position() const {
    return state_->event.position;
}

bool Input::isPressed() const {
    return state_->isPressed;
}

}  // namespace pintu
