#pragma once

#include "app/Common.h"
#include "screens/lists/UIGuankaController.h"
#include "uikit/ScreenController.h"

namespace pintu {

/// The page that lists the levels of the current place.
class GuankaViewController : public PageController<UIGuankaController> {
public:
    static GuankaViewController& main() { return RunLocal<GuankaViewController>(); }

    GuankaViewController() : ScreenController({}) {
        name = "UIGuanka" + Common::appType();
        templateNames = {"AppCommon/Prefab/Guanka/" + name, "Prefab/Guanka/UIGuankaController"};
    }
};

}  // namespace pintu
