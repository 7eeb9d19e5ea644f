/*
 * Opens the settings screen as an overlay, through a controller reached by main() that names two
 * prefab paths for it.
 */
#pragma once

#include "app/AppCommon.h"
#include "screens/setting/UISettingControllerBase.h"
#include "uikit/ScreenController.h"

namespace pintu {

/// The settings overlay.
class SettingViewController : public OverlayController<UISettingControllerBase> {
public:
    static SettingViewController& main() { return RunLocal<SettingViewController>(); }
    SettingViewController() : ScreenController({"App/Prefab/Setting/UISettingController", AppCommon::PREFAB_SETTING}) {}
};

}  // namespace pintu
