#pragma once

#include "screens/appcenter/UIMoreAppController.h"
#include "uikit/ScreenController.h"

namespace pintu {

/// The overlay with the maker's other apps.
class MoreViewController : public OverlayController<UIMoreAppController> {
public:
    static MoreViewController& main() { return RunLocal<MoreViewController>(); }
    MoreViewController() : ScreenController({"Prefab/MoreApp/UIMoreAppController"}) {}
};

}  // namespace pintu
