/*
 * Binds the place list to a page controller and chooses its templates by app type.
 */
#pragma once

#include "app/Common.h"
#include "engine/core/Log.h"
#include "screens/lists/UIPlaceController.h"
#include "uikit/ScreenController.h"

namespace pintu {

/// The page that lists the places.
class PlaceViewController : public PageController<UIPlaceController> {
public:
    static PlaceViewController& main() { return RunLocal<PlaceViewController>(); }

    PlaceViewController() : ScreenController({}) {
        // Set in the body because the path is built from the name: type X gives "UIPlaceX" and
        // "AppCommon/Prefab/Place/UIPlaceX", listed ahead of the common template.
        name = "UIPlace" + Common::appType();
        templateNames = {"AppCommon/Prefab/Place/" + name, "Prefab/Place/UIPlaceController"};
    }

    void LayOutView() override {
        LOG_DEBUG("PlaceViewController LayOutView");
        ScreenController::LayOutView();
    }
};

}  // namespace pintu
