/*
 * Binds the UILearnProgress view to an overlay controller, which names the view's prefab and is
 * reached through main().
 */
#pragma once

#include "screens/learn/UILearnProgress.h"
#include "uikit/ScreenController.h"

namespace pintu {

/// The learning-progress screen.
class LearnProgressViewController : public OverlayController<UILearnProgress> {
public:
    static LearnProgressViewController& main() { return RunLocal<LearnProgressViewController>(); }
    LearnProgressViewController() : ScreenController({"AppCommon/Prefab/Learn/UILearnProgress"}) {}
};

}  // namespace pintu
