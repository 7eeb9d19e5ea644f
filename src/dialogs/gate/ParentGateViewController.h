#pragma once

#include "app/Config.h"
#include "dialogs/gate/UIParentGate.h"
#include "uikit/ScreenController.h"

namespace pintu {

/// Keeps children away from what is meant for adults.
class ParentGateViewController : public OverlayController<UIParentGate> {
public:
    static ParentGateViewController& main() { return RunLocal<ParentGateViewController>(); }
    ParentGateViewController() : ScreenController({"Prefab/ParentGate/UIParentGate"}) {}

    /// Shows the gate over the root controller. The callback hears true, once, after a right answer, and nothing when
    /// the gate is closed in any other way.
    void Ask(Callback<bool> callbackClose) {
        Show();
        if (ui) ui->callbackClose = std::move(callbackClose);
    }

    /// Runs the action: in an edition for kids after a right answer, in any other at once.
    void Guard(Callback<> action) {
        if (!Config::main().APP_FOR_KIDS()) return action();
        Ask({*this, [action](bool isRight) {
                 if (isRight) action();
             }});
    }

    /// A caller may park the index of the tapped item here.
    int index = 0;
};

}  // namespace pintu
