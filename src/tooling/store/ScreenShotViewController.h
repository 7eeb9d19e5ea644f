#pragma once

#include "tooling/store/UIScreenShotController.h"
#include "uikit/NaviViewController.h"
#include "uikit/ScreenController.h"

namespace pintu {

/// The screenshot tool's root: a stack that holds the page being captured, under the tool's own buttons.
class ScreenShotViewController : public ScreenController<UIScreenShotController, NaviViewController> {
public:
    static ScreenShotViewController& main() { return RunLocal<ScreenShotViewController>(); }
    /// Switches off what must not appear in a store's picture.
    ScreenShotViewController();

    /// Puts the app into screenshot mode, with this as its root screen.
    static void Launch();

    void ViewDidLoad() override;
    void LayOutView() override;
};

/// The root of a scene that opens the screenshot tool without screenshot mode, as the editor does.
class ScreenShotScene : public Component {
public:
    /// Puts the scene into the app; false, after an error, when its template is missing.
    static bool Open();

protected:
    void OnStart() override;
};

}  // namespace pintu
