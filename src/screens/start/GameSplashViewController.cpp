/*
 * Leaves the splash for the launch or the privacy screen.
 */
#include "screens/start/GameSplashViewController.h"

#include <utility>

#include "screens/start/DataPrivacy.h"
#include "screens/start/PrivacyViewController.h"
#include "uikit/AppSceneBase.h"

namespace pintu {

void GameSplashViewController::GotoGame() {
    // Tests and sets the flag in one step, so later calls end here.
    if (std::exchange(isGone_, true)) return;
    if (DataPrivacy::isFinish()) return DataPrivacy::Proceed();
    AppSceneBase::main()->SetRootViewController(PrivacyViewController::main());
}

}  // namespace pintu
