#pragma once

#include "screens/start/UIPrivacy.h"
#include "uikit/ScreenController.h"

namespace pintu {

/// The root screen that asks for privacy consent.
class PrivacyViewController : public PageController<UIPrivacy> {
public:
    static PrivacyViewController& main() { return RunLocal<PrivacyViewController>(); }
    PrivacyViewController() : ScreenController({"UIPrivacy"}) {}
};

}  // namespace pintu
