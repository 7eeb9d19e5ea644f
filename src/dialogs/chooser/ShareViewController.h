#pragma once

#include "dialogs/chooser/ChooserController.h"

namespace pintu {

/// Asks where to share.
class ShareViewController : public ChooserController {
public:
    static ShareViewController& main() { return RunLocal<ShareViewController>(); }
    ShareViewController() : ChooserController({"Prefab/Share/UIShare"}) {}

    /// Recommends the app itself on the chosen target.
    static void ShareApp(const ItemInfo& target);
};

}  // namespace pintu
