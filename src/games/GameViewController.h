#pragma once

#include "engine/scene/Prefab.h"
#include "uikit/PopViewController.h"

namespace pintu {

class UIGameBase;

/// The screen in which a game runs. Each time it is pushed it builds the game view of the app's game type, starts the
/// banners, and may ask for a review.
class GameViewController : public PopViewController {
public:
    static GameViewController& main();
    /// The game view while the screen is open, else none.
    static UIGameBase* gameBase();
    static std::string GetGamePrefabName();
    /// Whether our own promotion banner shows over the game.
    static bool EnableUIAdBanner();

    void ViewDidLoad() override;
    void ViewDidUnLoad() override;
    void LayOutView() override;

private:
    void GotoGame(const std::string& name);
    void ShowUIAdBanner();

    PrefabPtr gameBasePrefab_;
    Handle<UIGameBase> gameBase_;
    Handle<Object> uiAdBanner_;
};

}  // namespace pintu
