#pragma once

#include "engine/input/Pointer.h"
#include "uikit/UIView.h"

namespace pintu {

/// A view in the world that follows the finger, keeping the point at which it was grabbed.
class UIDragEvent : public UIView, public PressReceiver, public DragReceiver {
public:
    static void Describe(Fields<UIDragEvent>& fields);

    /// Takes the touch from a UITouchEvent, by its status.
    void OnUIDragEvent(const PointerEvent& event, int status);
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    bool enableDrag = false;

protected:
    /// Where the object and the finger were at the press.
    Vector3 posDown{0};
    Vector3 posInPutDown{0};
};

}  // namespace pintu
