#pragma once

#include "dialogs/chooser/ChooserController.h"

namespace pintu {

/// Asks where to share.
class ShareViewController : public ChooserController {
public:
    static ShareViewController& main() { return RunLocal<ShareViewController>(); }
    ShareViewController() : ChooserController({"Prefab/Share/UIShare"}) {}

    void CreateUI() override {
        ChooserController::CreateUI();
        if (ui) ui->callBackClick = {*this, &ShareViewController::OnUIShareDidClick};
    }

    /// Hands the chosen target on to whoever opened the chooser.
    void OnUIShareDidClick(const ItemInfo& target) { callBackClick(target); }

    /// Recommends the app itself on the chosen target.
    static void ShareApp(const ItemInfo& target);
};

}  // namespace pintu
