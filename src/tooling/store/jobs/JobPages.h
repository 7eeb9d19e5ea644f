#pragma once

#include "engine/core/Log.h"
#include "tooling/store/pages/UICopyRightBase.h"
#include "uikit/ScreenController.h"

namespace pintu {

/// The banner of a job: its title, in its colour and place, over its background.
class UIAdHome : public UIShotBase {
public:
    static void Describe(Fields<UIAdHome>& fields);

    Handle<UIText> textTitle;

protected:
    void OnCreate() override;
    void OnStart() override;
};

/// The icon of a job. In a window it stays on show after it was saved.
class UIIcon : public UIShotBase {
public:
    static void Describe(Fields<UIIcon>& fields);

    Handle<UIImage> imageHD;

protected:
    void OnCreate() override;
    void OnStart() override;
};

/// The copyright page of a job.
class UICopyRightHuaweiCmd : public UICopyRightBase {
protected:
    void OnStart() override;
};

class AdHomeViewControllerCmd : public PageController<UIAdHome> {
public:
    static AdHomeViewControllerCmd& main() { return RunLocal<AdHomeViewControllerCmd>(); }
    AdHomeViewControllerCmd() : ScreenController({"UIAdHome"}) {}

    void LayOutView() override {
        LOG_DEBUG("AdHomeViewControllerCmd LayOutView ");
        ScreenController::LayOutView();
    }
};

class IconViewControllerCmd : public PageController<UIIcon> {
public:
    static IconViewControllerCmd& main() { return RunLocal<IconViewControllerCmd>(); }
    IconViewControllerCmd() : ScreenController({"UIIcon"}) {}
};

class CopyRightViewControllerCmd : public PageController<UICopyRightHuaweiCmd> {
public:
    static CopyRightViewControllerCmd& main() { return RunLocal<CopyRightViewControllerCmd>(); }
    CopyRightViewControllerCmd() : ScreenController({"UICopyRightHuaweiCmd"}) {}
};

}  // namespace pintu
