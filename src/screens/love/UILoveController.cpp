#include "screens/love/UILoveController.h"

#include <set>

#include "engine/scene/Fields.h"
#include "games/LevelManager.h"
#include "games/word/DBLove.h"
#include "games/word/UIGameWinWord.h"
#include "uikit/ScreenController.h"

namespace pintu {
namespace {

ItemList FirstPlaceOfEachGame() {
    ItemList places;
    std::set<std::string> games;
    for (const ItemInfoPtr& place : LevelManager::main().ParsePlaceList()) {
        LOG_DEBUG("infoplace.gameId={}", place->gameId);
        if (games.insert(place->gameId).second) places.push_back(place);
    }
    return places;
}

}  // namespace

PINTU_COMPONENT(UILoveController, UITabbedList);

void UILoveController::Describe(Fields<UILoveController>& fields) {
    fields.Field("btnDeleteAll", &UILoveController::btnDeleteAll)
        .Field("objEmpty", &UILoveController::objEmpty)
        .Field("textDetail", &UILoveController::textDetail)
        .Handler("OnBtnClickDeleteAll", &UILoveController::OnBtnClickDeleteAll);
}

void UILoveController::OnStart() {
    UITabbedList::OnStart();
    list.callbackClick = {*this, &UILoveController::OnCellItemDidClick};
    list.callbackPrepare = {*this, [this](UILoveCellItem& cell) {
                                cell.callbackClickDelete = {*this, &UILoveController::OnCellItemDidClickDelete};
                            }};
    list.Attach(*tableView,
                LoadFirstTemplate({"App/Prefab/Love/UILoveCellItem", "AppCommon/Prefab/Love/UILoveCellItem"}),
                CellRule());
    UpdateSegment(FirstPlaceOfEachGame());
    if (uiSegment->GetCount() > 1) return;

    // A single tab offers no choice, so the list takes its room.
    uiSegment->object().SetActive(false);
    tableView->rect().SetOffsetMax(tableView->rect().offsetMax() + Vector2(0, uiSegment->rect().height()));
}

void UILoveController::SegmentDidClick(const ItemInfo& place, int /*indexTab*/) {
    LOG_DEBUG("gameId={}", place.gameId);
    DBLove::main().GetDB(place.gameId);
    UpdateList();
}

void UILoveController::UpdateList() {
    ItemList favourites;
    // A list that could not be read is no empty list, and nothing on it may be deleted.
    const bool isRead = DBLove::main().GetAllItem(favourites);
    Show(std::move(favourites), isRead);
}

void UILoveController::Show(ItemList favourites, bool isRead) {
    textDetail->SetKeyText(isRead ? "STR_LOVE_EMPTY" : "STR_LOVE_UNREAD");
    objEmpty->SetActive(favourites.empty());
    btnDeleteAll->SetActive(!favourites.empty());
    list.SetItems(std::move(favourites));
}

DBBase::Done UILoveController::ShowAgainUnlessMade() {
    // What could not be deleted comes back as it was shown, as it stays stored; the file may well be unreadable now.
    return [this, shown = list.listItem()](bool isMade) {
        if (!isMade) Show(shown, true);
    };
}

void UILoveController::OnBtnClickDeleteAll() {
    // The list shows at once what it will hold.
    if (DBLove::main().ClearBeside(*this, ShowAgainUnlessMade())) UpdateList();
}

void UILoveController::OnCellItemDidClick(UILoveCellItem& cell) {
    const auto handOver = [this, favourite = cell.infoItem](UIGameWinWord& popup) {
        popup.ShowWithoutLevel();
        popup.UpdateItem(favourite);
        // The popup can take the character off this list.
        popup.onClose.Add({*this, &UILoveController::UpdateList});
    };
    UIGameWinWord::Open({*this, handOver});
}

void UILoveController::OnCellItemDidClickDelete(UILoveCellItem& cell) {
    if (cell.infoItem && DBLove::main().DeleteBeside(cell.infoItem->dbInfo, *this, ShowAgainUnlessMade())) UpdateList();
}

}  // namespace pintu
