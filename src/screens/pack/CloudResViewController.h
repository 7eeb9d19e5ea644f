#pragma once

#include "screens/pack/UICloudResController.h"
#include "uikit/ScreenController.h"

namespace pintu {

/// The root screen while the resource pack is being fetched and installed.
class CloudResViewController : public PageController<UICloudResController> {
public:
    static CloudResViewController& main() { return RunLocal<CloudResViewController>(); }
    CloudResViewController() : ScreenController({"Prefab/CloudRes/UICloudResController"}) {}

    /// The start-up may go on: with the new pack in place, or with the pack there was.
    Callback<> onInstalled;
};

}  // namespace pintu
