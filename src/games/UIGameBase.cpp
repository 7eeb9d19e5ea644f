/*
 * Provides what the game views share: buttons, the level name table, sharing and ads. Init
 * prepares the buttons once the view is built; UpdateLevel then readies each level by loading
 * names, taking over the ad callback and clearing the world. Ad results come back through
 * OnAdKitFinish to the virtual OnGameAdKitFinish, which passes the banner height to GameManager
 * and lays the view out again.
 */
#include "games/UIGameBase.h"

#include "app/Common.h"
#include "app/Config.h"
#include "app/Device.h"
#include "app/Language.h"
#include "app/PrefabCache.h"
#include "app/util/AudioUtil.h"
#include "dialogs/chooser/ShareViewController.h"
#include "dialogs/gate/ParentGateViewController.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "games/GameAlert.h"
#include "games/GameManager.h"
#include "games/LanguageManager.h"
#include "games/LevelManager.h"
#include "platform/Share.h"
#include "uikit/AppSceneBase.h"
#include "uikit/NaviViewController.h"
#include "uikit/widget/AudioButtons.h"
#include "uikit/widget/UIButton.h"

namespace pintu {

PINTU_COMPONENT(UIGameBase, UIView);

void UIGameBase::Describe(Fields<UIGameBase>& fields) {
    fields.Optional("btnShare", &UIGameBase::btnShare)
        .Optional("btnMusic", &UIGameBase::btnMusic)
        .Handler("OnClickBtnBack", &UIGameBase::OnClickBtnBack)
        .Handler("OnClickBtnMusic", &UIGameBase::OnClickBtnMusic)
        .Handler("OnClickBtnShare", &UIGameBase::OnClickBtnShare);
}

void UIGameBase::Init() {
    LOG_DEBUG("UIGameBase Init");
    if (btnShare) btnShare->object().SetActive(Config::main().isHaveShare());
    UpdateBtnMusic();
}

void UIGameBase::UpdateLevel(int /*level*/) {
    UpdateLanguage();
    // The ad kit has a single callback slot here, so the view that last started a level is the one
    // that hears ad results.
    AdKitCommon::main()->callbackFinish = {*this, &UIGameBase::OnAdKitFinish};
    AppSceneBase::main()->ClearMainWorld();
}

// Fills this view's own table, apart from the one in LanguageManager. An unknown place keeps the
// former table.
void UIGameBase::UpdateLanguage() {
    const LevelManager& levels = LevelManager::main();
    const ItemInfoPtr place = levels.GetPlaceItemInfo(levels.placeLevel);
    if (place) languageGame = LanguageManager::LoadGameTable(place->language);
}

void UIGameBase::OnClickBtnBack() {
    LOG_DEBUG("GameBase:OnClickBtnBack");
    // Does nothing when the view has no controller or its controller is not in a navigation stack.
    if (controller() && controller()->naviController) controller()->naviController->Pop();
}

void UIGameBase::OnClickBtnMusic() {
    ToggleMusic(btnMusic);
}

void UIGameBase::UpdateBtnMusic() {
    // The namespace is needed: the plain name would find this member, which takes no argument, and
    // hide the free function.
    pintu::UpdateBtnMusic(btnMusic);
}

void UIGameBase::OnClickBtnShare() {
    // Each share in the chooser passes the parent gate.
    ShowShare();
}

void UIGameBase::ShowShare() {
    LOG_DEBUG("gamebase showshare");
    ShareViewController::main().Choose({*this, &UIGameBase::OnUIShareDidClick});
}

void UIGameBase::ShowParentGate(Callback<bool> callbackClose) {
    ParentGateViewController::main().Ask(std::move(callbackClose));
}

void UIGameBase::OnUIShareDidClick(const ItemInfo& item) {
    Share::main().ShareWeb(item.source, Language::main().GetString("UIGAME_SHARE_TITLE"),
                           Language::main().GetString("UIGAME_SHARE_DETAIL"), Config::main().shareAppUrl());
}

void UIGameBase::ShowAdInsert(int step, bool isAlwasy) {
    // With a step of 3, levels 0, 3 and 6 are due; with a step of 1, every level is. A step of 0
    // or less counts as 1, which also avoids dividing by zero.
    const bool isDue = isAlwasy || LevelManager::main().gameLevel() % std::max(step, 1) == 0;
    // Written in both cases, so that a true from an earlier level does not linger when no ad is
    // due now.
    GameManager::main().isShowGameAdInsert = isDue;
    if (!isDue) return;
    AdKitCommon::main()->InitAdInsert();
    AdKitCommon::main()->ShowAdInsert(100);
}

void UIGameBase::OnGameAdKitFinish(AdKitCommon::AdType type, AdKitCommon::AdStatus status, const std::string& str) {
    if (type != AdKitCommon::AdType::BANNER) return;
    if (status == AdKitCommon::AdStatus::SUCCESFULL) {
        // The text is read as width, colon, height: "320:50" gives a height of 50, which is then
        // scaled and cut to a whole number. Without a colon the height is 0.
        const size_t colon = str.find(':');
        const int given = colon == std::string::npos ? 0 : Common::String2Int(str.substr(colon + 1));
        const float height = std::trunc(static_cast<float>(given) * AdKitCommon::BANNER_HEIGHT_SCALE);
        LOG_DEBUG("OnGameAdKitFinish AdBannerDidReceiveAd::w={} h={}", Common::String2Int(str.substr(0, colon)),
                  height);

        GameManager::main().banner.heightAdPixels = height;
    }
    // Runs for any banner status. After a failure the height from the last success still stands.
    LayOut();
}

void UIGameBase::ShowAdVideoFailAlert() {
    ShowGameAlert("ADVIDEO_FAIL", false, STR_KEYNAME_VIEWALERT_ADVIDEO_FAIL);
}

// Each call adds another instance under this view; nothing here removes an earlier one.
Object* UIGameBase::ShowGameAppCenter() {
    const PrefabPtr prefab = PrefabCache::main().LoadByKey("UIGameAppCenter");
    return prefab ? &prefab->Instantiate(&object()) : nullptr;
}

void UIGameBase::PlaySoundFromResource(const std::string& file) {
    AudioUtil::PlayFileResource(file);
}

void UIGameBase::LayoutChildBase() {
    // Lays out the whole scene, not just this view's children.
    AppSceneBase::main()->LayOut();
}

}  // namespace pintu
