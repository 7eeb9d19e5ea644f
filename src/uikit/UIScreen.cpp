/*
 * Leaves the screen that the view belongs to: a shown page is popped, an overlay is closed, and
 * for any other controller nothing happens.
 */
#include "uikit/UIScreen.h"

#include "engine/scene/Fields.h"
#include "uikit/NaviViewController.h"
#include "uikit/PopViewController.h"

namespace pintu {

PINTU_COMPONENT(UIScreen, UIView);

void UIScreen::Describe(Fields<UIScreen>& fields) {
    fields.Handler("OnClickBtnBack", &UIScreen::OnClickBtnBack);
}

void UIScreen::OnClickBtnBack() {
    UIViewController* own = controller();
    if (!own) return;
    const NaviViewController* stack = own->naviController;
    // A page that is not the one shown must not pop the one that is.
    const bool isPage = stack && stack->rootController == own;
    if (isPage) return own->naviController->Pop();
    if (auto* overlay = dynamic_cast<PopViewController*>(own)) overlay->Close();
}

}  // namespace pintu
