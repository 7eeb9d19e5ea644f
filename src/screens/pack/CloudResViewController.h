#pragma once

#include "screens/pack/UICloudResController.h"
#include "uikit/ScreenController.h"

namespace pintu {

/// The root screen while the resource pack is being fetched and installed.
class CloudResViewController : public PageController<UICloudResController> {
public:
    static CloudResViewController& main() { return RunLocal<CloudResViewController>(); }
    CloudResViewController() : ScreenController({"Prefab/CloudRes/UICloudResController"}) {}

    /// The new pack is in place, and the start-up may go on.
    Callback<> onInstalled;
};

}  // namespace pintu
