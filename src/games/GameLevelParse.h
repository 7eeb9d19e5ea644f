#pragma once

#include <optional>

#include "engine/core/Strings.h"
#include "games/LevelParseBase.h"

namespace pintu {

/// Reads the place list, and leaves the current place's levels to the reader that fits its game.
class GameLevelParse : public LevelParseBase {
public:
    static GameLevelParse& main();

    /// Read on first use, and again for as long as it comes out empty.
    const ItemList& listPlace();
    void StartParsePlaceList();
    /// Does nothing once there are places. `source` names the data in an error.
    void ParsePlaceList(const std::optional<Bytes>& data, std::string_view source = "the place list");
    /// None outside the list.
    ItemInfoPtr GetPlaceItemInfo(int idx);

    /// The list of the reader that the last ParseGuanka chose.
    const ItemList& listGuanka() const override;
    int ParseGuanka() override;
    void CleanGuankaList() override;
    void ParseItem(ItemInfo& info) override;

private:
    ItemList listPlace_;
    /// The `main` of a reader; none until a place was read.
    LevelParseBase* levelParse_ = nullptr;
};

}  // namespace pintu
