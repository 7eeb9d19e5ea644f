/*
 * Fills the three icon buttons of the home strip from the home list and shows the strip if that is
 * allowed.
 */
#include "screens/appcenter/UIHomeAppCenter.h"

#include "engine/scene/Fields.h"
#include "platform/apps/AppCenterData.h"

namespace pintu {

PINTU_COMPONENT(UIHomeAppCenter, UIAppIcons);

void UIHomeAppCenter::Describe(Fields<UIHomeAppCenter>& fields) {
    fields.Field("btnAppIcon0", &UIHomeAppCenter::btnAppIcon0)
        .Field("btnAppIcon1", &UIHomeAppCenter::btnAppIcon1)
        .Field("btnAppIcon2", &UIHomeAppCenter::btnAppIcon2)
        .Handler("OnClickBtnAppIcon0", &UIHomeAppCenter::OnClickBtnAppIcon0)
        .Handler("OnClickBtnAppIcon1", &UIHomeAppCenter::OnClickBtnAppIcon1)
        .Handler("OnClickBtnAppIcon2", &UIHomeAppCenter::OnClickBtnAppIcon2);
}

void UIHomeAppCenter::OnCreate() {
    // The order matters: the button at place n must be the one whose handler calls OnClickApp(n).
    RequestList(AppCenterData::fileHomeGame(), {btnAppIcon0, btnAppIcon1, btnAppIcon2});
    SetActive(IsAllowed());
}

}  // namespace pintu
