#pragma once

#include "dialogs/chooser/UIChooser.h"
#include "uikit/ScreenController.h"

namespace pintu {

/// An overlay that passes the row chosen in it to whoever set `callBackClick` last. Each chooser relays its view's taps
/// under a name of its own.
class ChooserController : public OverlayController<UIChooser> {
public:
    using ScreenController::ScreenController;

    /// Sets the callback and shows the chooser over the root controller.
    void Choose(Callback<const ItemInfo&> onClick) {
        callBackClick = std::move(onClick);
        Show();
    }

    Callback<const ItemInfo&> callBackClick;
};

}  // namespace pintu
