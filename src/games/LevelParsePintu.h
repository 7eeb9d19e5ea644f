#pragma once

#include "engine/core/Json.h"
#include "games/LevelParseBase.h"

namespace pintu {

/// Reads the picture levels of the current place.
class LevelParsePintu : public LevelParseBase {
public:
    static LevelParsePintu& main();
    /// The level list file of a place. None, after an error that names it, when it is missing or has no "items".
    static Json ReadLevelFile(int indexPlace);
    /// The `id` and the ".png" `pic` of each level of a place, from the folder that its level list names.
    static ItemList ReadItemIds(int indexPlace);

    int ParseGuanka() override;
};

}  // namespace pintu
