#pragma once

#include "app/Common.h"
#include "screens/lists/UIPlaceController.h"
#include "uikit/ScreenController.h"

namespace pintu {

/// The page that lists the places.
class PlaceViewController : public PageController<UIPlaceController> {
public:
    static PlaceViewController& main() { return RunLocal<PlaceViewController>(); }

    PlaceViewController() : ScreenController({}) {
        name = "UIPlace" + Common::appType();
        templateNames = {"AppCommon/Prefab/Place/" + name, "Prefab/Place/UIPlaceController"};
    }
};

}  // namespace pintu
