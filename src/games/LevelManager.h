#pragma once

#include "app/ItemInfo.h"

namespace pintu {

/// Knows the current place and level, keeps each place's progress, and moves through the levels.
class LevelManager {
public:
    static LevelManager& main();

    /// The current level of the current place, stored.
    int gameLevel() const;
    void SetGameLevel(int level);
    /// The highest finished level of the current place, stored; -1 while there is none.
    int gameLevelFinish() const;
    void SetGameLevelFinish(int level);
    /// Where levels are played in order, one opens once the level before it is finished.
    bool IsLevelLocked(int level) const { return level - 1 > gameLevelFinish(); }

    int placeTotal() const;
    /// The number of levels of the current place.
    int maxGuankaNum() const;
    const ItemList& ParsePlaceList() const;
    /// None outside the list.
    ItemInfoPtr GetPlaceItemInfo(int idx) const;

    void CleanGuankaList();
    /// Reads the current place's levels anew.
    void ParseGuanka();
    /// The record of the level to play. A stored level outside the list is set back to the first; none without levels.
    ItemInfoPtr LevelToPlay();

    // Each move ends by showing its level in the game view, when one is open.
    void GotoNextLevel();
    void GotoPreLevel();
    void GotoNextPlace();
    void GotoPrePlace();
    void GotoNextLevelWithoutPlace();

    /// The levels of a place. It becomes the current place, at its first level.
    ItemList GetGuankaListOfPlace(int idx);
    ItemList GetGuankaListOfAllPlace();
    /// Reads the `id` and `pic` of a place's picture levels into `listGuankaItemId`, and changes nothing else.
    const ItemList& ParseGuankaItemId(int idxPlace);

    /// The current place's position in the place list; it is not stored.
    int placeLevel = 0;
    ItemList listGuankaItemId;

private:
    void EnterPlace(int idx);
    void StepPlace(int step);
    void ShowLevel() const;
};

}  // namespace pintu
