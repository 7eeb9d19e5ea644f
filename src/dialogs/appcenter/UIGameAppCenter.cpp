/*
 * Asks for the game list on creation with btnApp as its one button, so a tap on it stands for
 * index 0.
 */
#include "dialogs/appcenter/UIGameAppCenter.h"

#include "engine/scene/Fields.h"
#include "platform/apps/AppCenterData.h"

namespace pintu {

PINTU_COMPONENT(UIGameAppCenter, UIAppIcons);

void UIGameAppCenter::Describe(Fields<UIGameAppCenter>& fields) {
    fields.Field("btnApp", &UIGameAppCenter::btnApp).Handler("OnClickBtnApp", &UIGameAppCenter::OnClickBtnApp);
}

void UIGameAppCenter::OnCreate() {
    RequestList(AppCenterData::fileGame(), {btnApp});
}

}  // namespace pintu
