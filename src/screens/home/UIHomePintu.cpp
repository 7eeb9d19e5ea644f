/*
 * Sizes the name board by orientation, and on creation speaks the app's name if the edition is for
 * kids and the music setting is on.
 */
#include "screens/home/UIHomePintu.h"

#include "app/AppString.h"
#include "app/Common.h"
#include "app/Config.h"
#include "app/Device.h"
#include "engine/scene/Fields.h"
#include "games/LevelManager.h"
#include "platform/speech/TTS.h"
#include "uikit/layout/LayOutSize.h"

namespace pintu {

PINTU_COMPONENT(UIHomePintu, UIHomeBase);

void UIHomePintu::OnCreate() {
    UIHomeBase::OnCreate();
    // Gives a developer finished, open and locked levels to look at.
    if (Common::isEditor()) LevelManager::main().SetGameLevelFinish(2);
    if (Common::GetBool(AppString::STR_KEY_BACKGROUND_MUSIC) && Config::main().APP_FOR_KIDS()) {
        TTS::main().Speak(Common::GetAppNameDisplay());
    }
}

void UIHomePintu::OnStart() {
    UIHomeBase::OnStart();
    OnUIDidFinish(2);
}

void UIHomePintu::LayOut() {
    // The ratios are set before the base layout runs, so that it finds the current ones. A board
    // without a LayOutSize is left alone here.
    if (auto* board = imageBgName->GetComponent<LayOutSize>()) {
        const bool isLandscape = Device::main().isLandscape();
        board->ratioW = isLandscape ? 0.6f : 0.8f;
        board->ratioH = isLandscape ? 0.8f : 0.6f;
    }
    UIHomeBase::LayOut();
}

}  // namespace pintu
