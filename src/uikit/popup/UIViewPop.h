#pragma once

#include "engine/core/Event.h"
#include "engine/input/Pointer.h"
#include "uikit/UIView.h"

namespace pintu {

/// The base of every popup. It swallows Back unless a derived class overrides OnBack.
class UIViewPop : public UIView, public BackReceiver {
public:
    static void Describe(Fields<UIViewPop>& fields);

    /// With an Animator the popup plays "Close" and goes 0.5 s later, without one at once. From now on it hears no
    /// taps and no Back, and a second call does nothing.
    void Close();
    void DoClose() { object().Destroy(); }
    bool isClosing() const { return isClosing_; }
    void OnBack() override {}

    Event<> onOpen;
    Event<> onClose;

protected:
    void OnStart() override;
    /// Ends a popup whose closing animation has begun.
    virtual void DestroyPopup();
    /// Makes the box a square that takes 0.8 of the popup's shorter side. In a window so short or so narrow that the
    /// square would be smaller than its buttons and texts were made for, the box is laid out at that least size and
    /// drawn smaller, so that what lies on it keeps its proportions and its room.
    void MakeSquare(Object& box) const;
    /// Gives the popup that size. Where a side would be shorter than `least`, what its buttons and texts were made for,
    /// the popup is laid out larger in the same proportions, and drawn at that size.
    void FitInto(Vector2 size, float least);

private:
    bool isClosing_ = false;
};

}  // namespace pintu
