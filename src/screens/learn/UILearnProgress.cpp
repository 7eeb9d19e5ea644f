#include "screens/learn/UILearnProgress.h"

#include "app/PrefabCache.h"
#include "engine/scene/Fields.h"
#include "games/GameRes.h"
#include "games/LanguageManager.h"
#include "games/LevelManager.h"

namespace pintu {
namespace {

/// Picture places from this one on are only listed: looking at one does not make it the current place.
constexpr int kFirstListedPlace = 6;

}  // namespace

PINTU_COMPONENT(UILearnProgress, UITabbedList);

void UILearnProgress::OnCreate() {
    LevelManager& levels = LevelManager::main();
    list.SetItems(levels.GetGuankaListOfPlace(levels.placeLevel));
}

void UILearnProgress::OnStart() {
    UITabbedList::OnStart();
    ParserSortList();
    list.Attach(*tableView, PrefabCache::main().Load("AppCommon/Prefab/Learn/UILearnProgressCellItem"), CellRule());
    OnUIDidFinish(1);
}

void UILearnProgress::ParserSortList() {
    UpdateSegment(LevelManager::main().ParsePlaceList());
}

void UILearnProgress::SegmentDidClick(const ItemInfo& /*place*/, int indexTab) {
    UpdateSortList(indexTab);
}

void UILearnProgress::UpdateSortList(int idx) {
    LevelManager& levels = LevelManager::main();
    const ItemInfoPtr place = levels.GetPlaceItemInfo(idx);
    if (!place) return;
    const bool isOnlyListed = idx >= kFirstListedPlace && place->gameId != GameRes::GAME_Word;
    LanguageManager::main().UpdateLanguage(idx);
    list.SetItems({});  // So that the new place is shown from its top.
    list.SetItems(isOnlyListed ? levels.ParseGuankaItemId(idx) : levels.GetGuankaListOfPlace(idx));
}

}  // namespace pintu
