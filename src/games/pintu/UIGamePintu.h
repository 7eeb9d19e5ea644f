#pragma once

#include "games/pintu/PintuSetup.h"
#include "games/pintu/UIGameJigsaw.h"

namespace pintu {

class GameEndParticle;
class GamePintu;
class UIPintuOption;

/// The screen of the picture jigsaw. For every level it makes a fresh board and gives it the picture that PintuSetup
/// names. It opens with the options panel over a preview of the cut.
class UIGamePintu : public UIGameJigsaw {
public:
    static void Describe(Fields<UIGamePintu>& fields);
    /// What shows through a transparent picture.
    static TexturePtr texBgGamePic();

    void UpdateLevel(int level) override;
    void LayOut() override;
    /// Names the level and lays the screen out.
    void InitUI();

    GamePintu* gamePintu() const;

    Handle<UIPintuOption> uiPintuOption;
    Handle<GameEndParticle> gameEndParticle;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnAdVideoTipsAnswered() override;
    JigsawBoard* board() const override;
    void OnParsePicFinished(TexturePtr tex) override;
    void CheckShowTitle() override;

private:
    void LoadGameTexture();
    TexturePtr LoadLevelPicture();
    void RequestNetPicture();
    void UpdateGameTexture(TexturePtr tex);
    /// The name of the board's level; empty when it has none, or is no level.
    std::string LevelName() const;
    void UpdateTitle();

    void OnGamePintuDidBack() { OnClickBtnBack(); }
    void OnGamePintuDidGameWin();
    void OnGamePintuDidNextLevel();

    Handle<GamePintu> gamePintu_;
    /// Where the current board's picture came from. A photo picked in the options serves only the boards built while
    /// they are open, and the setup never hears of it, so the board's own source is kept here.
    PintuSetup::ImageSource boardSource_ = PintuSetup::ImageSource::GAME_INNER;
};

}  // namespace pintu
