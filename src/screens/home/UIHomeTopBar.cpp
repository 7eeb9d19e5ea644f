/*
 * Decides on creation which of the two optional buttons in the bar show.
 */
#include "screens/home/UIHomeTopBar.h"

#include "app/Common.h"
#include "app/Config.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(UIHomeTopBar, UIHomeButtons);

void UIHomeTopBar::Describe(Fields<UIHomeTopBar>& fields) {
    fields.Field("btnMore", &UIHomeTopBar::btnMore).Field("btnShare", &UIHomeTopBar::btnShare);
}

void UIHomeTopBar::OnCreate() {
    UIHomeButtons::OnCreate();
    // The editor shows it regardless; elsewhere it needs permission and a platform other than UWP.
    ShowButton(btnMore, Common::isEditor() || (IsMoreAppsAllowed() && !Common::isWinUWP()));
    ShowButton(btnShare, Config::main().isHaveShare());
}

}  // namespace pintu
