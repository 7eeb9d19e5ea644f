/*
 * Shows the packaged icon background, and leaves the HD badge to OnStart because isHd is sure to
 * be set only by then.
 */
#include "tooling/store/pages/UIIconController.h"

#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(UIIconController, UIShotBase);

void UIIconController::Describe(Fields<UIIconController>& fields) {
    fields.Field("imageHD", &UIIconController::imageHD);
}

void UIIconController::OnCreate() {
    ShowPackagedBackground("GameData/screenshot/icon/bg");
}

void UIIconController::OnStart() {
    UIShotBase::OnStart();
    imageHD->SetActive(isHd);
    LayOut();
    OnUIDidFinish(0.1f);
}

}  // namespace pintu
