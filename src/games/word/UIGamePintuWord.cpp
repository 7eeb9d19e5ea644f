/*
 * Runs the stroke jigsaw from loading a level to its outcome. UpdateLevel fetches the record,
 * builds a board, connects the board's callbacks and lays the screen out. The callbacks then lead
 * to the win popup, the fail popup, the next level or back, and both popups receive the record
 * kept in `level_`.
 */
#include "games/word/UIGamePintuWord.h"

#include "app/TextureCache.h"
#include "engine/scene/Fields.h"
#include "games/GameLevelParse.h"
#include "games/LevelManager.h"
#include "games/word/UIGameFail.h"
#include "games/word/UIGameWinWord.h"
#include "platform/speech/TTS.h"
#include "uikit/popup/PopUpManager.h"

namespace pintu {

PINTU_COMPONENT(UIGamePintuWord, UIGameJigsaw);

void UIGamePintuWord::OnStart() {
    UIGameJigsaw::OnStart();
    UpdateLevel(LevelManager::main().gameLevel());
    OnUIDidFinish();
}

void UIGamePintuWord::UpdateLevel(int level) {
    UIGameJigsaw::UpdateLevel(level);
    // The cast gives null when there is no level or its item is of another type; the title is then
    // hidden and no board is built.
    level_ = std::dynamic_pointer_cast<WordItemInfo>(LevelManager::main().LevelToPlay());
    btnTitle->object().SetActive(level_ != nullptr);
    if (!level_) return;
    GameLevelParse::main().ParseItem(*level_);

    gamePintuWord = &CreateBoard<GamePintuWord>();
    // The callbacks are connected before CreateBlock fills the board, so whatever it reports from
    // then on reaches this screen.
    gamePintuWord->onGameDidWin = {*this, &UIGamePintuWord::OnGameWin};
    gamePintuWord->onGameDidFail = {*this, &UIGamePintuWord::OnGameFail};
    gamePintuWord->onDidNextLevel = {*this, &UIGamePintuWord::OnGamePintuWordDidNextLevel};
    gamePintuWord->onDidBack = {*this, &UIGamePintuWord::OnGamePintuWordDidBack};
    // Stands in until OnParsePicFinished brings another picture.
    texGamePic = TextureCache::main().LoadImageKey("WordBg");
    gamePintuWord->UpdateGameImageBg(texGamePic);
    gamePintuWord->CreateBlock(level_);
    InitUI();
}

void UIGamePintuWord::InitUI() {
    UpdateTitle();
    LayOut();
}

void UIGamePintuWord::UpdateTitle() {
    if (!level_) return;
    btnTitle->SetText(level_->id);
    // Speech belongs here and not in LayOut, so laying the screen out again does not repeat the
    // character.
    TTS::main().Speak(level_->id);
}

void UIGamePintuWord::LayOut() {
    UIGameJigsaw::LayOut();
    // A layout may be asked for while no board exists.
    if (gamePintuWord) gamePintuWord->LayOut(false);
}

void UIGamePintuWord::OnParsePicFinished(TexturePtr tex) {
    texGamePic = std::move(tex);
    if (!gamePintuWord) return;
    gamePintuWord->UpdateGameImageBg(texGamePic);
    LayOut();
}

void UIGamePintuWord::OnUIViewAlertFinished(bool isYes) {
    isYes ? OnGamePintuWordDidNextLevel() : OnGamePintuWordDidBack();
}

void UIGamePintuWord::OnGamePintuWordDidNextLevel() {
    LevelManager::main().GotoNextLevel();
}

void UIGamePintuWord::OnGameWin() {
    LevelManager& levels = LevelManager::main();
    // The maximum keeps progress when an old level is replayed: winning level 3 with 7 finished
    // leaves 7.
    levels.SetGameLevelFinish(std::max(levels.gameLevelFinish(), levels.gameLevel()));
    UIGameWinWord::Open({*this, [this](UIGameWinWord& popup) {
                             popup.UpdateItem(level_);
                             popup.Celebrate();
                         }});
}

void UIGamePintuWord::OnGameFail() {
    PopUpManager::main()->Show<UIGameFail>("AppCommon/Prefab/Game/GameFinish/UIGameFail",
                                           {*this, [this](UIGameFail& popup) { popup.UpdateItem(level_); }});
}

}  // namespace pintu
