#include "screens/home/UIHomeTopBar.h"
#include "app/Common.h"
#include "app/Config.h"
#include "engine/scene/Fields.h"
#include "dialogs/gate/ParentGateViewController.h"

namespace pintu {

PINTU_COMPONENT(UIHomeTopBar, UIHomeButtons);

void UIHomeTopBar::Describe(Fields<UIHomeTopBar>& fields) { fields.Field("btnMore", &UIHomeTopBar::btnMore).Field("btnShare", &UIHomeTopBar::btnShare); }

void UIHomeTopBar::OnCreate() {
    UIHomeButtons::OnCreate();
    ShowButton(btnMore, Common::isEditor() || (IsMoreAppsAllowed() && !Common::isWinUWP()));
    ShowButton(btnShare, Config::main().isHaveShare());
}

void UIHomeTopBar::OnClickBtnShare() {
    if (!Config::main().APP_FOR_KIDS()) return ShowShare();
    ParentGateViewController::main().Ask({*this, [this](bool isAdult) { if (isAdult) ShowShare(); }});
}

}  // namespace pintu
