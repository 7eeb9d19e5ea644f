#pragma once

#include "engine/core/Callback.h"
#include "engine/input/Pointer.h"
#include "engine/time/Tween.h"
#include "uikit/UIView.h"

namespace pintu {

/// A piece of either jigsaw: a world view that follows the finger until it is locked, and tells its board about it.
/// A subclass shows something and adds a collider.
class Draggable : public UIView, public PressReceiver, public DragReceiver {
public:
    static constexpr int TAG_ITEM_LOCK = -1;
    static constexpr int TAG_ITEM_UNLOCK = 0;

    bool IsItemLock() const { return tagItem == TAG_ITEM_LOCK; }
    void SetItemLock(bool isLock) { tagItem = isLock ? TAG_ITEM_LOCK : TAG_ITEM_UNLOCK; }

    /// The size of what it shows, in the world.
    virtual Vector2 worldSize() const = 0;

    /// On the board. Moving keeps the depth.
    Vector2 position() const;
    void MoveTo(Vector2 point);
    /// A touch ends the glide.
    void GlideTo(Vector2 point, float seconds);
    /// Stops gliding, and following a finger that is down.
    void LetGo();
    bool isTouchDown() const { return isTouchDown_; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// Where it belongs on the board.
    Vector2 posNormal{0};
    int tagItem = TAG_ITEM_UNLOCK;
    bool enableTouch = true;
    /// A locked piece reports only the press.
    Callback<Draggable&> onTouchDown, onTouchMove, onTouchUp;

protected:
    /// The board places its pieces, so they need none of a view's own layout passes.
    void OnStart() override {}

private:
    bool isTouchDown_ = false;
    /// From the finger to the piece's position.
    Vector2 grip_{0};
    Tween glide_;
};

}  // namespace pintu
