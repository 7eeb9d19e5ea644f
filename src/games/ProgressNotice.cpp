/*
 * Watches for failing saves on each frame and shows one notice, but not in a screenshot run.
 */
#include "games/ProgressNotice.h"

#include "app/Device.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Preferences.h"
#include "games/GameAlert.h"
#include "uikit/AppSceneBase.h"

namespace pintu {

PINTU_COMPONENT(ProgressNotice, Component);

void ProgressNotice::OnFrame() {
    // Frames may come before there is a scene or a root screen, so both are tested ahead of the
    // popup list.
    const AppSceneBase* scene = AppSceneBase::main();
    if (!Preferences::main().isFailing() || Device::main().isScreenShot || !scene || !scene->rootViewController ||
        !scene->listPopup.empty())
        return;
    ShowGameAlert(kTopic, /*hasNo=*/false, kTopic);
    // Once is enough: the log has every failure.
    Component::OnFrame();
}

}  // namespace pintu
