#pragma once

#include "games/pintu/UIGameJigsaw.h"
#include "games/word/GamePintuWord.h"

namespace pintu {

/// The screen of the stroke jigsaw: it builds the board of the current level, and opens the popup of its outcome.
class UIGamePintuWord : public UIGameJigsaw {
public:
    void UpdateLevel(int level) override;
    void LayOut() override;
    /// Names the character and lays the screen out.
    void InitUI();
    /// The answer to an alert over the game: yes goes on to the next level, no leaves the game.
    void OnUIViewAlertFinished(bool isYes);

    /// None while there is no level to play.
    Handle<GamePintuWord> gamePintuWord;
    /// What lies behind the character.
    TexturePtr texGamePic;

protected:
    void OnStart() override;
    JigsawBoard* board() const override { return gamePintuWord; }
    void OnParsePicFinished(TexturePtr tex) override;

private:
    void UpdateTitle();
    void OnGameWin();
    void OnGameFail();
    void OnGamePintuWordDidNextLevel();
    void OnGamePintuWordDidBack() { OnClickBtnBack(); }

    WordItemInfoPtr level_;
};

}  // namespace pintu
