#pragma once

#include "games/pintu/UIGameJigsaw.h"
#include "games/word/GamePintuWord.h"

namespace pintu {

/// The screen of the stroke jigsaw: it builds the board of the current level, and opens the popup of its outcome.
class UIGamePintuWord : public UIGameJigsaw {
public:
    void UpdateLevel(int level) override;
    void LayOut() override;

    /// None while there is no level to play.
    Handle<GamePintuWord> gamePintuWord;

protected:
    void OnStart() override;

private:
    void OnGameWin();
    void OnGameFail();

    WordItemInfoPtr level_;
};

}  // namespace pintu
