/*
 * Shows the notice on data use; accepting it stores a flag and announces the consent.
 */
#include "screens/start/UIPrivacyDataGuide.h"

#include "app/Common.h"
#include "app/Config.h"
#include "engine/scene/Fields.h"
#include "uikit/popup/PopUpManager.h"

namespace pintu {

PINTU_COMPONENT(UIPrivacyDataGuide, UIPrivacyNotice);

void UIPrivacyDataGuide::Describe(Fields<UIPrivacyDataGuide>& fields) {
    fields.Handler("OnClickBtnPrivacy", &UIPrivacyDataGuide::OnClickBtnPrivacy);
}

void UIPrivacyDataGuide::OnCreate() {
    ShowText(Config::main().PrivacyDataGuide());
}

void UIPrivacyDataGuide::OnClickBtnYes() {
    Common::SetBool("KEY_DISABLE_UIPrivacyDataGuide", true);
    Close();
    Common::OnPrivacyFinish();
}

void UIPrivacyDataGuide::OnClickBtnPrivacy() {
    // The notice makes way for the policy without storing its flag, so the answer now has to come
    // from the policy.
    Close();
    PopUpManager::main()->ShowByKey("UIPrivacy");
}

}  // namespace pintu
