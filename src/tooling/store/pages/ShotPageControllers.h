#pragma once

#include "app/Config.h"
#include "engine/core/Log.h"
#include "tooling/store/ScreenDeviceInfo.h"
#include "tooling/store/pages/UIShotBase.h"
#include "uikit/ScreenController.h"

namespace pintu {

/// A special page of the screenshot tool. It tells its view whether the target is an HD one.
class ShotPageController : public OverlayController<UIShotBase> {
public:
    explicit ShotPageController(const std::string& templateKey) : ScreenController({templateKey}) {}

    UIViewController& For(const ScreenShotInfo& target) {
        infoScreenShot = target;
        return *this;
    }
    void ViewDidLoad() override {
        ScreenController::ViewDidLoad();
        if (ui) ui->isHd = infoScreenShot && infoScreenShot->isHd;
    }

    std::optional<ScreenShotInfo> infoScreenShot;
};

/// The promotion banner.
class AdHomeViewController : public ShotPageController {
public:
    static AdHomeViewController& main() { return RunLocal<AdHomeViewController>(); }
    AdHomeViewController() : ShotPageController("UIAdHome" + Config::main().GameTypeName()) {}

    void LayOutView() override {
        LOG_DEBUG("AdHomeViewController LayOutView ");
        ShotPageController::LayOutView();
    }
};

/// The app's icon.
class IconViewController : public ShotPageController {
public:
    static IconViewController& main() { return RunLocal<IconViewController>(); }
    IconViewController() : ShotPageController("UIIcon" + Config::main().GameTypeName()) {}
};

/// The copyright statement that one store asks for.
class CopyRightViewController : public ShotPageController {
public:
    static CopyRightViewController& main() { return RunLocal<CopyRightViewController>(); }
    CopyRightViewController() : ShotPageController("UICopyRightHuawei") {}
};

}  // namespace pintu
