/*
 * Fills the character popup from its dictionary row and answers its buttons. Open picks the
 * template, and UpdateItem must then supply the record before the details or the favourite button
 * are of use. `hasLevel_` decides whether closing also replays the level and whether Back works.
 * `isFavourite_` drives the favourite button, which changes at once and is put back if the store
 * reports failure.
 */
#include "games/word/UIGameWinWord.h"

#include "app/Device.h"
#include "app/PrefabCache.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "games/GameManager.h"
#include "games/LevelManager.h"
#include "games/word/DBLoveWord.h"
#include "games/word/UIWordDetail.h"
#include "uikit/layout/LayOutGrid.h"
#include "uikit/popup/PopUpManager.h"

namespace pintu {
namespace {

// The anchors are fractions of the parent's size, so the panes follow the popup without fixed
// lengths.
void Anchor(const Object& pane, Vector2 min, Vector2 max) {
    pane.rect()->anchorMin = min;
    pane.rect()->anchorMax = max;
}

}  // namespace

PINTU_COMPONENT(UIGameWinWord, UIGameWinBase);

void UIGameWinWord::Describe(Fields<UIGameWinWord>& fields) {
    fields.Field("textHeading", &UIGameWinWord::textHeading)
        .Field("textPinyin", &UIGameWinWord::textPinyin)
        .Field("textBushou", &UIGameWinWord::textBushou)
        .Field("textBihua", &UIGameWinWord::textBihua)
        .Field("textWubi", &UIGameWinWord::textWubi)
        .Field("textFanti", &UIGameWinWord::textFanti)
        .Field("bihuaOrder", &UIGameWinWord::bihuaOrder)
        .Field("bihuaName", &UIGameWinWord::bihuaName)
        .Field("btnClose", &UIGameWinWord::btnClose)
        .Field("btnNext", &UIGameWinWord::btnNext)
        .Field("btnAddLove", &UIGameWinWord::btnAddLove)
        .Field("objCard", &UIGameWinWord::objCard)
        .Field("objFacts", &UIGameWinWord::objFacts)
        .Field("objLayoutBtn", &UIGameWinWord::objLayoutBtn)
        .Field("confetti", &UIGameWinWord::confetti)
        .Handler("OnClickBtnClose", &UIGameWinWord::OnClickBtnClose)
        .Handler("OnClickBtnNext", &UIGameWinWord::OnClickBtnNext)
        .Handler("OnClickBtnDetail", &UIGameWinWord::OnClickBtnDetail)
        .Handler("OnClickBtnAddLove", &UIGameWinWord::OnClickBtnAddLove);
}

void UIGameWinWord::Open(Callback<UIGameWinWord&> onOpened) {
    const ItemInfoPtr place = LevelManager::main().GetPlaceItemInfo(LevelManager::main().placeLevel);
    // The place's `gameId` completes the name: "Word" gives UIGameWinWord. Without a place the
    // bare name is tried.
    std::string path = "AppCommon/Prefab/Game/GameFinish/UIGameWin" + (place ? place->gameId : "");
    LOG_DEBUG("GameWin strPrefab={}", path);
    // Loading first tells whether such a template exists, so Show gets the edition's path when it
    // does not.
    if (!PrefabCache::main().Load(path)) path = "App/Prefab/Game/GameFinish/UIGameWinWord";
    PopUpManager::main()->Show<UIGameWinWord>(path, std::move(onOpened));
}

void UIGameWinWord::UpdateItem(WordItemInfoPtr info) {
    LOG_DEBUG("UIGameWinBase Open ");
    // The base stores the record first; `info` is moved from here on, so the rest reads
    // `infoGuanka_`.
    UIGameWinBase::UpdateItem(std::move(info));
    const DBWordItemInfo& row = infoGuanka_->dbInfo;
    const auto showFact = [](UIText& label, const char* key, const std::string& value) {
        label.SetText(GetTextOfKey(key) + ":" + value);
    };
    textTitle->SetText(row.id);
    textPinyin->SetText(row.pinyin);
    showFact(*textBushou, "STR_BUSHOU", row.bushou);
    // The count is worked out from the whole record, unlike the other facts, which are plain
    // fields of the row.
    showFact(*textBihua, "STR_BIHUA", StrokeCount(*infoGuanka_));
    showFact(*textWubi, "STR_WUBI", row.wubi);
    showFact(*textFanti, "STR_FANTI", row.fanti);
    showFact(*bihuaOrder, "STR_BIHUA_ORDER", row.bihuaOrder);
    showFact(*bihuaName, "STR_BIHUA_NAME", row.bihuaName);
    UpdateLoveStatus();
}

// Kept apart from UpdateItem, so that a popup opened without a win can show a character with no
// confetti.
void UIGameWinWord::Celebrate() {
    confetti->Play();
}

// Call it after opening, as a popup starts out with a level. The layout comes last because the
// grid's columns are counted anew once the next button is hidden.
void UIGameWinWord::ShowWithoutLevel() {
    hasLevel_ = false;
    ShowBtnNext(false);
    textHeading->SetKeyText("STR_TITLE_LOVE");
    btnClose->imageIcon->UpdateImageByKey("BtnIconClose");
    LayOut();
}

void UIGameWinWord::LayOut() {
    if (Device::main().isLandscape()) {
        // The panes leave a narrow gap: of a width of 1000 the card takes 380, the gap 20 and the
        // facts 600. In portrait the gap is 1.5% of the height.
        Anchor(*objCard, {0, 0}, {0.38f, 1});
        Anchor(*objFacts, {0.4f, 0}, {1, 1});
    } else {
        Anchor(*objCard, {0, 0.5f}, {1, 1});
        Anchor(*objFacts, {0, 0}, {1, 0.485f});
    }
    // As many columns as children puts the buttons in one row, whatever their number; a template
    // without a grid is left alone.
    if (auto* grid = objLayoutBtn->GetComponent<LayOutGrid>()) grid->col = grid->GetChildCount(false);
    UIGameWinBase::LayOut();
}

void UIGameWinWord::OnClickBtnClose() {
    Close();
    if (hasLevel_) GameManager::main().GotoPlayAgain();
}

// With a level, Back does nothing, so the popup cannot vanish without a replay or a next level
// being chosen.
void UIGameWinWord::OnBack() {
    if (!hasLevel_) Close();
}

void UIGameWinWord::OnClickBtnNext() {
    Close();
    LevelManager::main().GotoNextLevel();
}

void UIGameWinWord::OnClickBtnDetail() {
    LOG_DEBUG("UIWordDetail ShowDetail ");
    // The detail popup shares this record, and this popup stays open.
    const auto handOver = [this](UIWordDetail& detail) {
        LOG_DEBUG("UIWordDetail Open ");
        detail.UpdateItem(infoGuanka_);
    };
    PopUpManager::main()->Show<UIWordDetail>("AppCommon/Prefab/Game/GameFinish/UIWordDetail", {*this, handOver});
}

void UIGameWinWord::OnClickBtnAddLove() {
    // Where the state could not be read, the button offers to look again and changes nothing.
    if (!isFavourite_) return UpdateLoveStatus();
    DBLoveWord& favourites = DBLoveWord::main();
    const DBWordItemInfo& row = infoGuanka_->dbInfo;
    // The tap does what the button said, whatever was stored meanwhile, and the button says so at once, while the
    // disk takes its time. A change that was not made puts the button back as it stood.
    const bool wasFavourite = *isFavourite_;
    // Holds the state from before the tap by value, since `isFavourite_` has changed by the time
    // the answer comes. A failed removal goes from true to false and back to true.
    const auto made = [this, wasFavourite](bool isMade) {
        if (isMade) return;
        isFavourite_ = wasFavourite;
        ShowLoveStatus();
    };
    // `made` has to run after this method has returned: a failure reported during the call would
    // be overwritten by the next line.
    wasFavourite ? favourites.DeleteBeside(row.id, *this, made) : favourites.AddBeside(row, *this, made);
    isFavourite_ = !wasFavourite;
    ShowLoveStatus();
}

void UIGameWinWord::UpdateLoveStatus() {
    isFavourite_ = DBLoveWord::main().IsItemExist(infoGuanka_->dbInfo);
    ShowLoveStatus();
}

void UIGameWinWord::ShowLoveStatus() {
    // The empty state is tested first, as only then may the value be read.
    btnAddLove->SetKeyText(!isFavourite_   ? "STR_Detail_LOVE_UNREAD"
                           : *isFavourite_ ? "STR_Detail_DELETE_LOVE"
                                           : "STR_Detail_ADD_LOVE");
    // An empty optional does not equal true, so an unread state gets the pink button, like a
    // character that is no favourite.
    btnAddLove->imageBg->UpdateImageByKey(isFavourite_ == true ? "BtnPillPurple" : "BtnPillPink");
}

}  // namespace pintu
