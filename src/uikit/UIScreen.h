#pragma once

#include "engine/input/Pointer.h"
#include "uikit/UIView.h"

namespace pintu {

/// The main view of a screen that can be left. Its back button and the Back key do the same.
class UIScreen : public UIView, public BackReceiver {
public:
    static void Describe(Fields<UIScreen>& fields);

    /// Closes an overlay, and pops a page.
    virtual void OnClickBtnBack();
    void OnBack() override { OnClickBtnBack(); }
};

}  // namespace pintu
