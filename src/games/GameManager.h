#pragma once

#include "app/BannerHeights.h"

namespace pintu {

class UIViewController;

/// Opens and restarts the game, and holds what the game's views share.
class GameManager {
public:
    static GameManager& main();

    /// Pushes the game screen onto the caller's navigation stack; nothing opens when it has none.
    void GotoGame(UIViewController& fromController);
    /// Builds the current level anew in the game view, when one is open.
    void GotoPlayAgain();

    /// A number by which a game may tell its variants apart; it outlasts the game view.
    int gameMode() const { return gameMode_; }
    void SetGameMode(int mode);

    /// The ad banner's height as the game view last heard it.
    BannerHeights banner;
    /// Whether an interstitial was asked for after the last win.
    bool isShowGameAdInsert = false;

    /// The store-asset tool's mode, in which a game starts by itself, and the page it is making.
    bool isLoadGameScreenShot = false;
    int indexScreenshot = 0;

private:
    int gameMode_ = 0;
};

}  // namespace pintu
