/*
 * Shows the privacy policy as a page or a popup; accepting it stores the answer and continues the
 * launch.
 */
#include "screens/start/UIPrivacy.h"

#include "app/Common.h"
#include "app/Config.h"
#include "engine/scene/Fields.h"
#include "screens/start/DataPrivacy.h"

namespace pintu {

PINTU_COMPONENT(UIPrivacy, UIPrivacyNotice);

void UIPrivacy::OnCreate() {
    ShowText(Config::main().PrivacyPolicy());
}

void UIPrivacy::OnStart() {
    // A page skips the popup's own start and runs the plain view's.
    isPopup() ? UIViewPop::OnStart() : UIView::OnStart();
    Common::QuorlStartUpFinish();
}

void UIPrivacy::OnClickBtnYes() {
    Common::SetBool(DataPrivacy::KEY_DISABLE_UIPRIVACY, true);
    if (isPopup()) Close();
    DataPrivacy::Proceed();
}

}  // namespace pintu
