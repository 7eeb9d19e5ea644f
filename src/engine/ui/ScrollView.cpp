/*
 * Keeps one offset and moves the content to match it. Drags, the wheel, SetOffset and the frame
 * step all end in MoveTo, which places the content, calls OnPlaced and fires onScroll if the
 * offset changed. During a drag OnFrame only measures the velocity; afterwards Coast spends it and
 * draws the offset back into the range that Clamped gives.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Fields.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/Graphic.h"

namespace pintu {
namespace {

// Rates are per second, in an exponential decay; lengths are canvas units.
constexpr float kFriction = 3.5f;
constexpr float kBrakePastEnd = 30;
constexpr float kSpringBack = 14;
constexpr float kVelocityFollow = 30;
constexpr float kRestingSpeed = 20;
constexpr float kGivePastEnd = 0.35f;
constexpr float kWheelStep = 200;
/// A finger that rested this many seconds before it lifted does not fling.
constexpr double kLongestFlingPause = 0.1;

}  // namespace

PINTU_COMPONENT(ScrollView, Component);

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Optional("content", &ScrollView::content)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("onScroll", &ScrollView::onScroll);
}

void ScrollView::OnCreate() {
    object().GetOrAddComponent<Clip>();
    object().GetOrAddComponent<TouchArea>();
    if (!content) {
        content = &Object::CreateUi("content", &object());
        content->rect()->Stretch();
    }
}

void ScrollView::OnStart() {
    MoveTo(offset_);
}

void ScrollView::SetOffset(Vector2 offset) {
    velocity_ = Vector2(0);
    // The drag's own state follows the jump, so a drag in progress goes on from here and the jump
    // is not measured as speed.
    offsetAtLastFrame_ = pulledTo_ = Clamped(offset);
    MoveTo(pulledTo_);
}

void ScrollView::OnGrab() {
    velocity_ = Vector2(0);
}

void ScrollView::OnBeginDrag(const PointerEvent& /*event*/) {
    isDragged_ = true;
    offsetAtLastFrame_ = offset_;
    // Undoes the resistance that OnDrag applies, so content caught past its end does not jump: 35
    // units past becomes a pull of 100, and 100 * 0.35 is 35 again.
    pulledTo_ = glm::mix(Clamped(offset_), offset_, 1 / kGivePastEnd);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // The difference of two converted points is the move in local units, free of the object's own
    // position.
    const Vector2 way =
        object().WorldToLocal({event.position, 0}) - object().WorldToLocal({event.position - event.delta, 0});
    pulledTo_ += Vector2(-way.x, way.y) * axes();
    lastDragTime_ = Clock::main().now();
    const Vector2 allowed = Clamped(pulledTo_);
    MoveTo(allowed + (pulledTo_ - allowed) * kGivePastEnd);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    isDragged_ = false;
    // Without velocity Coast still springs the content back from past an end.
    if (event.isCancelled || Clock::main().now() - lastDragTime_ > kLongestFlingPause) velocity_ = Vector2(0);
}

void ScrollView::OnWheel(Vector2 notches) {
    // Most mice have one wheel, so it also serves a strip that only goes sideways.
    const Vector2 way = vertical ? Vector2(notches.x, -notches.y) : Vector2(notches.x - notches.y, 0);
    SetOffset(offset_ + way * kWheelStep);
}

void ScrollView::OnFrame() {
    const float seconds = Clock::main().deltaTime();
    if (!isDragged_) return Coast(seconds);
    if (seconds > 0) {
        // The exchange yields the last frame's offset and stores the present one for the next
        // frame.
        const Vector2 speed = (offset_ - std::exchange(offsetAtLastFrame_, offset_)) / seconds;
        // Smooths over uneven frames: at 1/60 s the old velocity keeps exp(-0.5), about 61%, and
        // the new speed adds the rest.
        velocity_ = glm::mix(speed, velocity_, std::exp(-kVelocityFollow * seconds));
    }
    MoveTo(offset_);
}

void ScrollView::Coast(float seconds) {
    Vector2 offset = offset_ + velocity_ * seconds;
    const Vector2 allowed = Clamped(offset);
    for (int axis = 0; axis < 2; ++axis) {
        // The part past the end shrinks by a share that depends on time, not on the frame count;
        // within the range it is 0 and plain friction applies below.
        const float excess = (offset[axis] - allowed[axis]) * std::exp(-kSpringBack * seconds);
        velocity_[axis] *= std::exp(-(excess == 0 ? kFriction : kBrakePastEnd) * seconds);
        if (std::abs(velocity_[axis]) < kRestingSpeed) velocity_[axis] = 0;
        offset[axis] = allowed[axis] + (std::abs(excess) < 0.5f ? 0 : excess);
    }
    if (velocity_ != Vector2(0) || offset != allowed) RequestFrame();
    MoveTo(offset);
}

Vector2 ScrollView::Clamped(Vector2 offset) const {
    if (!content) return Vector2(0);
    // Content smaller than the view leaves no room and stays at the top left; 1000 units of
    // content in a view of 400 scroll from 0 to 600.
    const Vector2 room = glm::max(content->AddRect().size() - rect().size(), 0.f);
    return glm::clamp(offset, Vector2(0), room * axes());
}

void ScrollView::MoveTo(Vector2 offset) {
    // The offset is stored even while there is no content to move.
    const bool hasMoved = std::exchange(offset_, offset) != offset;
    if (!content) return;
    const auto topLeft = [](const Rect& frame) { return Vector2(frame.x, frame.y + frame.height); };
    const Vector2 corner = topLeft(content->parent()->AddRect().frame()) + Vector2(-offset.x, offset.y);
    content->SetLocalPosition({corner - topLeft(content->AddRect().frame()), content->localPosition().z});
    OnPlaced();
    // Fired last, so listeners find the content and whatever OnPlaced does already in place.
    if (hasMoved) onScroll();
}

}  // namespace pintu
