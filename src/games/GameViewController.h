#pragma once

#include "games/UIGameBase.h"
#include "uikit/ScreenController.h"

namespace pintu {

/// The screen in which a game runs. Each time it is pushed it builds the game view of the app's game type, starts the
/// banners, and may ask for a review.
class GameViewController : public PageController<UIGameBase> {
public:
    static GameViewController& main();
    GameViewController() : ScreenController({GetGamePrefabName()}) {}

    /// The game view while the screen is open, else none.
    static UIGameBase* gameBase() { return main().ui; }
    static std::string GetGamePrefabName();
    /// Whether our own promotion banner shows over the game.
    static bool EnableUIAdBanner();

    void ViewDidLoad() override;
    void ViewDidUnLoad() override;
    void LayOutView() override;

private:
    void ShowUIAdBanner();
    void DestroyUIAdBanner();

    Handle<Object> uiAdBanner_;
};

}  // namespace pintu
