/*
 * Gives level readers their shared parts: checked file reading, access by index, and a list of ids
 * padded to whole groups. The current place and level come from LevelManager.
 */
#include "games/LevelParseBase.h"

#include "app/FileUtil.h"
#include "engine/core/Log.h"
#include "games/LevelManager.h"
#include "games/LevelParsePintu.h"

namespace pintu {

Json LevelParseBase::ReadListFile(const std::string& path) {
    const auto text = FileUtil::ReadStringAsset(path);
    const Json file = text ? Json::Parse(*text, path) : Json();
    if (file["items"].isArray()) return file;
    LOG_ERROR("The level list {} is missing or has no \"items\"", path);
    return {};
}

int LevelParseBase::ParseGuanka() {
    LOG_DEBUG("ParseGuanka UIGameBase");
    return 0;
}

// The signed size keeps the comparison with `idx` free of unsigned conversion.
ItemInfoPtr LevelParseBase::GetGuankaItemInfo(int idx) const {
    return idx >= 0 && idx < std::ssize(listGuanka()) ? listGuanka()[idx] : nullptr;
}

ItemInfoPtr LevelParseBase::GetItemInfo() const {
    return GetGuankaItemInfo(LevelManager::main().gameLevel());
}

// With groups of 5, 7 levels get copies of the first 3 and become 10. An empty list stays empty,
// and a count of 0 or less adds nothing.
const ItemList& LevelParseBase::ParseGuankaItemId(int count_one_group) {
    listGuankaItemId = LevelParsePintu::ReadItemIds(LevelManager::main().placeLevel);
    // A list shorter than the gap goes on with the copies it has just been given.
    for (size_t i = 0; count_one_group > 0 && listGuankaItemId.size() % count_one_group != 0; ++i) {
        // A new record, so that changing a filler leaves the level it repeats untouched.
        listGuankaItemId.push_back(std::make_shared<ItemInfo>(*listGuankaItemId[i]));
    }
    return listGuankaItemId;
}

}  // namespace pintu
