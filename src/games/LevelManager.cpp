/*
 * Moves through places and levels and stores progress in Preferences. `placeLevel` selects both
 * the stored keys and the level list that gets parsed, so it must be set before either is used.
 * The Goto methods store the new level first, then either show it or step to another place through
 * StepPlace and EnterPlace. Showing goes through GameManager, while the lists come from
 * GameLevelParse.
 */
#include "games/LevelManager.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/storage/Preferences.h"
#include "games/GameLevelParse.h"
#include "games/GameManager.h"
#include "games/LevelParsePintu.h"

namespace pintu {
namespace {

// The key holds the place's position, not its id: position 2 gives "KEY_GAME_LEVEL_PLACE2".
// Reordering the place list would hand stored progress to other places.
std::string LevelKey(int place) {
    return fmt::format("KEY_GAME_LEVEL_PLACE{}", place);
}

std::string FinishKey(int place) {
    return fmt::format("KEY_GAME_LEVEL_PLACE_FINISH{}", place);
}

}  // namespace

LevelManager& LevelManager::main() {
    return RunLocal<LevelManager>();
}

int LevelManager::gameLevel() const {
    return Preferences::main().GetInt(LevelKey(placeLevel));
}

void LevelManager::SetGameLevel(int level) {
    Preferences::main().SetInt(LevelKey(placeLevel), level);
}

int LevelManager::gameLevelFinish() const {
    // A mark past the last level only says that every level was won (a shorter list of a later pack), and locks none.
    return Preferences::main().GetIntAtLeast(FinishKey(placeLevel), -1, -1);
}

void LevelManager::SetGameLevelFinish(int level) {
    Preferences::main().SetInt(FinishKey(placeLevel), level);
}

int LevelManager::placeTotal() const {
    return static_cast<int>(ParsePlaceList().size());
}

int LevelManager::maxGuankaNum() const {
    return GameLevelParse::main().GetGuankaTotal();
}

const ItemList& LevelManager::ParsePlaceList() const {
    return GameLevelParse::main().listPlace();
}

ItemInfoPtr LevelManager::GetPlaceItemInfo(int idx) const {
    return GameLevelParse::main().GetPlaceItemInfo(idx);
}

void LevelManager::CleanGuankaList() {
    GameLevelParse::main().CleanGuankaList();
}

// Emptying comes first because a reader such as LevelParsePintu keeps a list that is not empty,
// and would go on answering with the former place's levels.
void LevelManager::ParseGuanka() {
    CleanGuankaList();
    GameLevelParse::main().ParseGuanka();
}

ItemInfoPtr LevelManager::LevelToPlay() {
    const int count = maxGuankaNum();
    // With no levels at all the stored number is left alone, since there is no first level to go
    // back to.
    if (count > 0 && (gameLevel() < 0 || gameLevel() >= count)) {
        LOG_WARNING("Place {} has no level {}; going to its first", placeLevel, gameLevel());
        SetGameLevel(0);
    }
    return GameLevelParse::main().GetItemInfo();
}

void LevelManager::GotoNextLevel() {
    LOG_DEBUG("gameLevel={} maxGuankaNum={}", gameLevel(), maxGuankaNum());
    // The new level is stored before the range check. With 10 levels, level 9 becomes 10, which is
    // past the end, so the next place opens. The 10 stays stored for the old place until
    // EnterPlace or LevelToPlay sets it to 0.
    SetGameLevel(gameLevel() + 1);
    gameLevel() >= maxGuankaNum() ? GotoNextPlace() : ShowLevel();
}

void LevelManager::GotoPreLevel() {
    SetGameLevel(gameLevel() - 1);
    // Going back from level 0 opens the previous place at its first level, because EnterPlace
    // stores 0.
    gameLevel() < 0 ? GotoPrePlace() : ShowLevel();
}

void LevelManager::GotoNextPlace() {
    StepPlace(1);
}

void LevelManager::GotoPrePlace() {
    StepPlace(-1);
}

void LevelManager::GotoNextLevelWithoutPlace() {
    LOG_DEBUG("gameLevel={} maxGuankaNum={}", gameLevel(), maxGuankaNum());
    // Stays in the place and wraps: with 10 levels, level 9 is followed by 0.
    SetGameLevel(gameLevel() + 1 < maxGuankaNum() ? gameLevel() + 1 : 0);
    ShowLevel();
}

// Returns a copy, since the parser's own list is emptied as soon as another place is entered.
ItemList LevelManager::GetGuankaListOfPlace(int idx) {
    EnterPlace(idx);
    const ItemList& levels = GameLevelParse::main().listGuanka();
    if (levels.empty()) LOG_DEBUG("listGuanka is null");
    return levels;
}

// Enters the places one after another, so afterwards the last one is current and the stored level
// of each is 0.
ItemList LevelManager::GetGuankaListOfAllPlace() {
    LOG_DEBUG("GetGuankaListOfAllPlace placeTotal={}", placeTotal());
    ItemList all;
    for (int place = 0; place < placeTotal(); ++place) {
        const ItemList levels = GetGuankaListOfPlace(place);
        all.insert(all.end(), levels.begin(), levels.end());
    }
    return all;
}

const ItemList& LevelManager::ParseGuankaItemId(int idxPlace) {
    listGuankaItemId = LevelParsePintu::ReadItemIds(idxPlace);
    return listGuankaItemId;
}

// `placeLevel` must change first: SetGameLevel builds its key from it, and the parsing reads that
// place's file.
void LevelManager::EnterPlace(int idx) {
    placeLevel = idx;
    SetGameLevel(0);
    ParseGuanka();
}

void LevelManager::StepPlace(int step) {
    const int total = placeTotal();
    // Adding `total` keeps the remainder from going negative: with 4 places, stepping back from 0
    // gives (0 - 1 + 4) % 4 = 3, and stepping on from 3 gives 8 % 4 = 0. An empty list must not
    // reach the division.
    EnterPlace(total > 0 ? (placeLevel + step + total) % total : 0);
    ShowLevel();
}

void LevelManager::ShowLevel() const {
    GameManager::main().GotoPlayAgain();
}

}  // namespace pintu
