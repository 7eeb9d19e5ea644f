#pragma once

#include "screens/start/UIGameSplash.h"
#include "uikit/ScreenController.h"

namespace pintu {

/// The first screen of editions that are not for kids, and the privacy step that follows in every edition.
class GameSplashViewController : public PageController<UIGameSplash> {
public:
    static GameSplashViewController& main() { return RunLocal<GameSplashViewController>(); }
    GameSplashViewController() : ScreenController({"UIGameSplash"}) {}

    /// Goes on with the start-up when consent is done, and asks for it otherwise.
    void GotoGame();
};

}  // namespace pintu
