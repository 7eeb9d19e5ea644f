/*
 * Offers two ways on after a failed level, both of which end in Replay. The revive path goes
 * through a video: the click registers a callback and starts the ad, and the result either replays
 * the level or opens an alert that can start the video again. The restart path resets the level
 * state first.
 */
#include "games/word/UIGameFail.h"

#include "app/Common.h"
#include "app/Device.h"
#include "app/StoreBuild.h"
#include "engine/scene/Fields.h"
#include "games/GameAlert.h"
#include "games/GameManager.h"
#include "games/LevelManager.h"

namespace pintu {

PINTU_COMPONENT(UIGameFail, UIGameWinBase);

void UIGameFail::Describe(Fields<UIGameFail>& fields) {
    fields.Field("textDetail", &UIGameFail::textDetail)
        .Field("btnRevive", &UIGameFail::btnRevive)
        .Field("btnRestart", &UIGameFail::btnRestart)
        .Handler("OnClickBtnRevive", &UIGameFail::OnClickBtnRevive)
        .Handler("OnClickBtnRestart", &UIGameFail::OnClickBtnRestart);
}

void UIGameFail::OnCreate() {
    UIGameWinBase::OnCreate();
    const bool mayShowAds = StoreBuild::appCheckHasFinished();
    btnRevive->object().SetActive(mayShowAds);
    textDetail->SetKeyText(mayShowAds ? "STR_GameFail_Detail" : "STR_GameFail_Detail_for_check");
}

float UIGameFail::CanvasShare() const {
    return Device::main().isLandscape() ? 0.7f : 0.8f;
}

void UIGameFail::OnClickBtnRevive() {
    // Until the check has finished there is no video to wait for, so the level replays at once.
    if (!StoreBuild::appCheckHasFinished()) return Replay();
    AdKitCommon::main()->callbackAdVideoFinish = {*this, &UIGameFail::OnAdKitAdVideoFinish};
    AdKitCommon::main()->ShowAdVideo();
}

void UIGameFail::OnAdKitAdVideoFinish(AdKitCommon::AdType type, AdKitCommon::AdStatus status,
                                      const std::string& /*text*/) {
    // A result that comes while the popup closes is dropped, so it cannot start a second replay.
    if (type != AdKitCommon::AdType::VIDEO || isClosing()) return;
    if (status == AdKitCommon::AdStatus::SUCCESFULL) {
        Replay();
    } else if (status == AdKitCommon::AdStatus::FAIL) {
        // Yes tries another video; no leaves this popup open, with the restart still on offer.
        const auto answered = [this](bool isYes) {
            if (isYes) OnClickBtnRevive();
        };
        ShowGameAlert("VIDEO_FAIL", true, KEYNAME_VIEWALERT_VIDEO_FAIL, {*this, answered});
    }
}

void UIGameFail::OnClickBtnRestart() {
    LevelManager& levels = LevelManager::main();
    levels.placeLevel = 0;
    levels.SetGameLevel(Common::isEditor() ? 1 : 0);
    // With -1 no index from 0 up counts as finished; in the editor levels 0 to 2 do. The place and
    // both numbers are set before the levels are parsed and replayed.
    levels.SetGameLevelFinish(Common::isEditor() ? 2 : -1);
    levels.ParseGuanka();
    Replay();
}

void UIGameFail::Replay() {
    Close();
    GameManager::main().GotoPlayAgain();
}

}  // namespace pintu
