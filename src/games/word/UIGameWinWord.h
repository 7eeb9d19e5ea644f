#pragma once

#include "engine/ui/ParticleSystem.h"
#include "games/word/UIGameWinBase.h"
#include "uikit/widget/UIButton.h"

namespace pintu {

/// Shows a character with the facts of its dictionary row, after a win or from the favourites. The player may replay,
/// go on, read its meanings, or make it a favourite.
class UIGameWinWord : public UIGameWinBase {
public:
    static void Describe(Fields<UIGameWinWord>& fields);
    /// Opens the template of the current place's game, else the edition's own.
    static void Open(Callback<UIGameWinWord&> onOpened);

    void UpdateItem(WordItemInfoPtr info) override;
    void Celebrate();
    /// For a character that is no level: there is nothing to replay or to go on to, and the popup only closes.
    void ShowWithoutLevel();
    void ShowBtnNext(bool show) { btnNext->object().SetActive(show); }
    void LayOut() override;

    /// Replays the level, when there is one.
    void OnClickBtnClose();
    void OnClickBtnNext();
    void OnClickBtnDetail();
    void OnClickBtnAddLove();
    /// Without a level the popup only closes, and Back closes it. After a win the player chooses by its buttons.
    void OnBack() override;

    Handle<UIText> textHeading, textPinyin;
    Handle<UIText> textBushou, textBihua, textWubi, textFanti, bihuaOrder, bihuaName;
    Handle<UIButton> btnClose, btnNext, btnAddLove;
    /// The character's card and the facts: side by side in landscape, one over the other in portrait.
    Handle<Object> objCard, objFacts;
    Handle<Object> objLayoutBtn;
    Handle<ParticleSystem> confetti;

private:
    /// Reads whether the character is a favourite.
    void UpdateLoveStatus();
    void ShowLoveStatus();

    bool hasLevel_ = true;
    /// What the button offers follows this: none while it could not be read.
    std::optional<bool> isFavourite_;
};

}  // namespace pintu
