/*
 * Turns pointer events into moves of a piece and reports them to its board. A press records the
 * grip, drags apply it, and the release ends the touch; a glide and a finger never move the piece
 * together.
 */
#include "games/pintu/Draggable.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "uikit/AppSceneBase.h"

namespace pintu {
namespace {

Vector2 InWorld(const PointerEvent& event) {
    return AppSceneBase::main()->mainCamera->ScreenToWorldPoint({event.position, 0});
}

}  // namespace

PINTU_COMPONENT(Draggable, UIView);

Vector2 Draggable::position() const {
    return object().localPosition();
}

void Draggable::MoveTo(Vector2 point) {
    object().SetLocalPosition({point, object().localPosition().z});
}

void Draggable::GlideTo(Vector2 point, float seconds) {
    // Ends a running glide and drops the finger, so that neither pulls against the new glide.
    LetGo();
    glide_ = Tween::Run(*this, seconds, Ease::OutQuad,
                        [this, from = position(), point](float progress) { MoveTo(glm::mix(from, point, progress)); });
}

void Draggable::LetGo() {
    glide_.Kill();
    isTouchDown_ = false;
}

void Draggable::OnPointerDown(const PointerEvent& event) {
    if (!enableTouch) return;
    glide_.Kill();
    isTouchDown_ = true;
    // Keeps the piece from jumping under the finger: a piece at x 2 pressed at x 1.5 has a grip of
    // 0.5, and a finger at x 3 puts it at 3.5.
    grip_ = position() - InWorld(event);
    onTouchDown(*this);
}

void Draggable::OnDrag(const PointerEvent& event) {
    if (!enableTouch || !isTouchDown_ || IsItemLock()) return;
    MoveTo(InWorld(event) + grip_);
    onTouchMove(*this);
}

void Draggable::OnPointerUp(const PointerEvent& /*event*/) {
    if (!enableTouch || !isTouchDown_) return;
    // Cleared before the lock is tested, so a piece locked during a drag still ends its touch,
    // without a report.
    isTouchDown_ = false;
    if (!IsItemLock()) onTouchUp(*this);
}

}  // namespace pintu
