/*
 * Turns a place's JSON level list into item records. ParseGuanka fills the kept list for the
 * current place, with picture, thumbnail and format, while ReadItemIds builds a separate short
 * list for any place and leaves the kept one alone.
 */
#include "games/LevelParsePintu.h"

#include "app/FileUtil.h"
#include "app/ResManager.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "games/LevelManager.h"

namespace pintu {
namespace {

// A ".png" wins when both exist. The ".jpg" path is returned without a check, so it may name no
// file.
std::string FindPicture(const std::string& folder, const ItemInfo& place, const std::string& id) {
    const std::string stem = fmt::format("{}/{}/{}/{}", ResManager::dirGameRes(), folder, place.id, id);
    return FileUtil::FileIsExistAsset(stem + ".png") ? stem + ".png" : stem + ".jpg";
}

}  // namespace

LevelParsePintu& LevelParsePintu::main() {
    return RunLocal<LevelParsePintu>();
}

Json LevelParsePintu::ReadLevelFile(int indexPlace) {
    const ItemInfoPtr place = LevelManager::main().GetPlaceItemInfo(indexPlace);
    return place ? ReadListFile(ResManager::dirGameRes() + "/guanka/item_" + place->id + ".json") : Json();
}

ItemList LevelParsePintu::ReadItemIds(int indexPlace) {
    const Json file = ReadLevelFile(indexPlace);
    ItemList levels;
    for (const Json& entry : file["items"].items()) {
        // The reference is to the record that the shared pointer owns, not to the list's slot, so
        // it holds when the list grows.
        ItemInfo& level = *levels.emplace_back(std::make_shared<ItemInfo>());
        level.id = entry["id"].String();
        level.pic = fmt::format("{}/image/{}/{}.png", ResManager::dirGameRes(), file["type"].String(), level.id);
    }
    return levels;
}

int LevelParsePintu::ParseGuanka() {
    // Emptiness is the only sign of "not read", so a place without levels has its file read again
    // at each call.
    if (listGuanka_.empty()) {
        const int indexPlace = LevelManager::main().placeLevel;
        const ItemInfoPtr place = LevelManager::main().GetPlaceItemInfo(indexPlace);
        for (const Json& entry : ReadLevelFile(indexPlace)["items"].items()) {
            ItemInfo& level = *listGuanka_.emplace_back(std::make_shared<ItemInfo>());
            level.id = entry["id"].String();
            level.pic = FindPicture("image", *place, level.id);
            level.icon = FindPicture("image_thumb", *place, level.id);
            // The file's `is_alpha` decides; without it, the extension that was found does.
            level.source = entry["is_alpha"].Bool(level.pic.ends_with(".png")) ? "png" : "jpg";
        }
        LOG_DEBUG("ParseGame::count={}", listGuanka_.size());
    }
    return static_cast<int>(listGuanka_.size());
}

}  // namespace pintu
