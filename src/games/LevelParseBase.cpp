#include "games/LevelParseBase.h"

#include "app/FileUtil.h"
#include "engine/core/Log.h"
#include "games/LevelManager.h"

namespace pintu {

Json LevelParseBase::ReadListFile(const std::string& path) {
    const auto text = FileUtil::ReadStringAsset(path);
    const Json file = text ? Json::Parse(*text, path) : Json();
    if (file["items"].isArray()) return file;
    LOG_ERROR("The level list {} is missing or has no \"items\"", path);
    return {};
}

ItemInfoPtr LevelParseBase::GetGuankaItemInfo(int idx) const {
    return idx >= 0 && idx < std::ssize(listGuanka()) ? listGuanka()[idx] : nullptr;
}

ItemInfoPtr LevelParseBase::GetItemInfo() const {
    return GetGuankaItemInfo(LevelManager::main().gameLevel());
}

ItemList LevelParseBase::ParseGuankaItemId(int countOneGroup) const {
    LevelManager& levels = LevelManager::main();
    ItemList items = levels.ParseGuankaItemId(levels.placeLevel);
    for (size_t i = 0; countOneGroup > 0 && items.size() % countOneGroup != 0; ++i) {
        items.push_back(std::make_shared<ItemInfo>(*items[i]));
    }
    return items;
}

}  // namespace pintu
