#pragma once

#include "uikit/ScreenController.h"

namespace pintu {

/// The least that a screen's view does: it lays itself out and reports that it is ready.
class UISample : public UIView {
protected:
    void OnStart() override;
};

/// The least that a screen is. Start a new one from these two classes and the template "UISample".
class SampleViewController : public PageController<UISample> {
public:
    static SampleViewController& main() { return RunLocal<SampleViewController>(); }
    SampleViewController() : ScreenController({"UISample"}) {}
};

}  // namespace pintu
