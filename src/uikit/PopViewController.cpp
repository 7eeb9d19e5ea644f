/*
 * Shows a controller inside its host's objects and takes it away again. Show keeps the callback
 * and attaches the overlay to the host; ViewDidLoad adds the shield, which turns Back into Close.
 */
#include "uikit/PopViewController.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"
#include "uikit/AppSceneBase.h"

namespace pintu {

/// Keeps touches and Back from the screen beneath an overlay.
class OverlayShield : public TouchArea, public BackReceiver {
public:
    void OnBack() override { overlay->Close(); }

    Handle<PopViewController> overlay;
};

PINTU_COMPONENT(OverlayShield, TouchArea);

void PopViewController::Show(UIViewController* host, Callback<PopViewController&> onDidClose) {
    if (!host && AppSceneBase::main()) host = AppSceneBase::main()->rootViewController;
    if (!host || !host->objController) {
        LOG_ERROR("{} has no screen to be shown over", ClassName(typeid(*this)));
        return;
    }
    // Stored before the overlay is attached, so that a Close during that step already finds it.
    onDidClose_ = std::move(onDidClose);
    SetViewParent(*host->objController);
}

void PopViewController::Close() {
    if (!objController) return;
    // Emptied before it runs, so a Close from inside the callback cannot run it twice. The
    // overlay's objects still exist at this point.
    std::exchange(onDidClose_, nullptr)(*this);
    DestroyObjController();
}

void PopViewController::ViewDidLoad() {
    UIViewController::ViewDidLoad();
    objController->AddComponent<OverlayShield>().overlay = this;
}

}  // namespace pintu
