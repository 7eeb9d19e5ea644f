#pragma once

#include "screens/start/UIGameSplash.h"
#include "uikit/ScreenController.h"

namespace pintu {

/// The first screen of editions that are not for kids, and the privacy step that follows in every edition. Every
/// edition also shows it while the start-up waits for the network.
class GameSplashViewController : public PageController<UIGameSplash> {
public:
    static GameSplashViewController& main() { return RunLocal<GameSplashViewController>(); }
    GameSplashViewController() : ScreenController({"UIGameSplash"}) {}

    /// Goes on with the start-up when consent is done, and asks for it otherwise. Only the first call of a run does
    /// anything: the splash may be shown again while the start-up waits, and must not start it a second time.
    void GotoGame();

private:
    bool isGone_ = false;
};

}  // namespace pintu
