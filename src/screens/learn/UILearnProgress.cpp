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
    UpdateSegment(LevelManager::main().ParsePlaceList());
    list.Attach(*tableView, PrefabCache::main().Load("AppCommon/Prefab/Learn/UILearnProgressCellItem"), CellRule());
    OnUIDidFinish(1);
}

void UILearnProgress::SegmentDidClick(const ItemInfo& place, int indexTab) {
    LevelManager& levels = LevelManager::main();
    const bool isOnlyListed = indexTab >= kFirstListedPlace && place.gameId != GameRes::GAME_Word;
    LanguageManager::main().UpdateLanguage(indexTab);
    list.SetItems({});  // So that the new place is shown from its top.
    list.SetItems(isOnlyListed ? levels.ParseGuankaItemId(indexTab) : levels.GetGuankaListOfPlace(indexTab));
}

}  // namespace pintu
