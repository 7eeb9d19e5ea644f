/*
 * Binds the favourites view to an overlay controller, which names its prefab and is reached
 * through main().
 */
#pragma once

#include "screens/love/UILoveController.h"
#include "uikit/ScreenController.h"

namespace pintu {

/// The favourites screen.
class LoveViewController : public OverlayController<UILoveController> {
public:
    static LoveViewController& main() { return RunLocal<LoveViewController>(); }
    LoveViewController() : ScreenController({"UILoveController"}) {}
};

}  // namespace pintu
