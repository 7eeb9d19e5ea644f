#pragma once

#include "uikit/UIViewController.h"

namespace pintu {

/// An overlay: a controller shown inside another one's objects, covering them. No touch passes through it, and Back
/// closes it unless its view is a BackReceiver itself.
class PopViewController : public UIViewController {
public:
    /// Without a host it covers the root controller.
    void Show(UIViewController* host = nullptr, Callback<PopViewController&> onDidClose = {});
    /// Tells whoever showed it, then destroys the objects. Does nothing when it is not shown.
    void Close();

    void ViewDidLoad() override;

private:
    Callback<PopViewController&> onDidClose_;
};

}  // namespace pintu
