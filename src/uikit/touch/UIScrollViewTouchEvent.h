#pragma once

#include "engine/core/Callback.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace pintu {

/// Tells when a drag of the scroll view on its object begins and ends.
class UIScrollViewTouchEvent : public Component, public DragReceiver {
public:
    enum Status { DRAG_BEGIN, DRAG_END };

    void OnBeginDrag(const PointerEvent& event) override { callbackTouch(event, DRAG_BEGIN); }
    void OnEndDrag(const PointerEvent& event) override { callbackTouch(event, DRAG_END); }

    Callback<const PointerEvent&, int> callbackTouch;
};

}  // namespace pintu
