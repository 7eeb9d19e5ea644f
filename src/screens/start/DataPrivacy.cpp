/*
 * Ends the privacy step: consent is announced first, then the launch continues.
 */
#include "screens/start/DataPrivacy.h"

#include "app/Common.h"
#include "uikit/AppSceneBase.h"

namespace pintu {

void DataPrivacy::Proceed() {
    Common::OnPrivacyFinish();
    AppSceneBase::main()->LaunchAfterConsent();
}

}  // namespace pintu
