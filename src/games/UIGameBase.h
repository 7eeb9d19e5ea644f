#pragma once

#include <memory>
#include <string>

#include "app/ItemInfo.h"
#include "engine/input/Pointer.h"
#include "platform/ads/AdKitCommon.h"
#include "uikit/UIView.h"

namespace pintu {

class LanguageInternal;
class UIButton;

/// The base of the game views: the level's language table, ads, sharing, the music switch and the way back.
class UIGameBase : public UIView, public BackReceiver {
public:
    static constexpr int GAME_AD_INSERT_SHOW_STEP = 1;
    static constexpr char STR_KEYNAME_VIEWALERT_USER_GUIDE[] = "keyname_viewalert_user_guide";
    static constexpr char STR_KEYNAME_VIEWALERT_GAME_FINISH[] = "keyname_viewalert_game_finish";
    static constexpr char STR_KEYNAME_VIEWALERT_GOLD[] = "keyname_viewalert_gold";
    static constexpr char STR_KEYNAME_VIEWALERT_ADVIDEO_FAIL[] = "keyname_viewalert_advideo_fail";

    static void Describe(Fields<UIGameBase>& fields);

    /// Called by the game screen on the view it has just built.
    void Init();
    /// Clears the world for a level. A game view calls this first, and then builds its board.
    virtual void UpdateLevel(int level);
    /// Loads the current place's table of level names.
    void UpdateLanguage() override;

    virtual void OnClickBtnBack();
    void OnBack() override { OnClickBtnBack(); }
    void OnClickBtnMusic();
    void UpdateBtnMusic();
    /// In a kids' app the share chooser stands behind the parent gate.
    void OnClickBtnShare();
    void ShowShare();
    virtual void OnUIShareDidClick(const ItemInfo& item);

    /// Asks for an interstitial: always, or on every `step`th level.
    void ShowAdInsert(int step, bool isAlwasy);
    void OnGameWinBase() { ShowAdInsert(GAME_AD_INSERT_SHOW_STEP, false); }
    void OnGameWinBase2(bool isAlwasyShowAd) { ShowAdInsert(1, isAlwasyShowAd); }
    void OnAdKitFinish(AdKitCommon::AdType type, AdKitCommon::AdStatus status, const std::string& str) {
        OnGameAdKitFinish(type, status, str);
    }
    virtual void OnGameAdKitFinish(AdKitCommon::AdType type, AdKitCommon::AdStatus status, const std::string& str);
    void ShowAdVideoFailAlert();

    /// None when its template is missing.
    Object* ShowGameAppCenter();
    /// The callback hears whether the gate was passed.
    void ShowParentGate(Callback<bool> callbackClose);
    void PlaySoundFromResource(const std::string& file);
    void LayoutChildBase();

    /// A template may leave these out.
    Handle<UIButton> btnShare, btnMusic;
    /// The level names of the current place.
    std::shared_ptr<LanguageInternal> languageGame;
};

}  // namespace pintu
