#pragma once

#include "games/LevelParseBase.h"

namespace pintu {

/// Reads the character levels of the current place, as WordItemInfo records.
class LevelParseWord : public LevelParseBase {
public:
    static LevelParseWord& main();
    /// The levels of any place. None, after an error that names the file, when it is missing or faulty.
    static ItemList ReadLevels(int indexPlace);

    int ParseGuanka() override;
    /// Adds the dictionary row and the strokes to a character's record.
    void ParseItem(ItemInfo& info) override;
};

}  // namespace pintu
