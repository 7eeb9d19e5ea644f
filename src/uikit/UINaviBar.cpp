/*
 * Registers the bar's parts and click handler by name, and sets the title's text and colour.
 */
#include "uikit/UINaviBar.h"

#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(UINaviBar, UIView);

void UINaviBar::Describe(Fields<UINaviBar>& fields) {
    fields.Field("imageBg", &UINaviBar::imageBg)
        .Field("textTitle", &UINaviBar::textTitle)
        .Field("btnBack", &UINaviBar::btnBack)
        .Handler("OnClickBtnBack", &UINaviBar::OnClickBtnBack);
}

void UINaviBar::UpdateTitle(const std::string& title) {
    // The title widget must be bound by now, as it is used without a test.
    textTitle->SetText(title);
    textTitle->UpdateColorByKey("NaviBarTitle");
}

}  // namespace pintu
