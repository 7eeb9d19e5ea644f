#pragma once

#include "screens/setting/UILanguage.h"
#include "uikit/ScreenController.h"

namespace pintu {

/// The language chooser as an overlay instead of a popup.
class LanguageViewController : public OverlayController<UILanguage> {
public:
    static LanguageViewController& main() { return RunLocal<LanguageViewController>(); }
    LanguageViewController() : ScreenController({"Prefab/Setting/UILanguage"}) {}

    void CreateUI() override {
        ScreenController::CreateUI();
        if (ui) ui->onClose.Add({*this, &PopViewController::Close});
    }
};

}  // namespace pintu
