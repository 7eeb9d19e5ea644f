/*
 * Reads the list of places from JSON and leaves each place's levels to another reader. listPlace
 * and GetPlaceItemInfo load the list on demand. ParseGuanka takes the current place, picks a
 * reader by its gameId and keeps it in levelParse_, which listGuanka, CleanGuankaList and
 * ParseItem then use. Until a reader is picked, listGuanka returns this object's own list and the
 * other two do nothing.
 */
#include "games/GameLevelParse.h"

#include "app/Config.h"
#include "app/FileUtil.h"
#include "app/Platform2.h"
#include "app/ResManager.h"
#include "app/StoreBuild.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "games/GameRes.h"
#include "games/LevelManager.h"
#include "games/LevelParsePintu.h"
#include "games/word/LevelParseWord.h"

namespace pintu {
namespace {

std::string FindPlacePicture(const std::string& id) {
    const std::string packaged = ResManager::dirGameRes() + "/place/image/" + id;
    const std::string downloaded = ResManager::dirCloudRes() + "/place/image/" + id;
    for (const std::string& path : {packaged + ".png", packaged + ".jpg", downloaded + ".png"}) {
        if (FileUtil::FileIsExistAsset(path)) return path;
    }
    // The last candidate is returned unchecked, so the path may name no file.
    return downloaded + ".jpg";
}

bool IsAdGated(const std::string& type) {
    if (type != LevelParseBase::PLACE_ITEM_TYPE_VIDEO && type != LevelParseBase::PLACE_ITEM_TYPE_LOCK) return false;
    return StoreBuild::appCheckHasFinished() || (Platform2::main().isiOS && Config::main().isNoIDFASDK());
}

ItemInfoPtr ReadPlace(const Json& entry, int index) {
    auto place = std::make_shared<ItemInfo>();
    place->id = entry["id"].String();
    place->gameType = entry["game"].String(entry["game_type"].String());
    // A place with the id "Word" and no gameId therefore gets the word reader.
    place->gameId = entry["gameId"].String(place->id);
    place->type = entry["type"].String(LevelParseBase::PLACE_ITEM_TYPE_NONE);
    place->title = entry["title"].String("STR_PLACE_" + place->id);
    place->language = entry["language"].String("language");
    place->pic = place->icon = FindPlacePicture(place->id);
    place->index = index;
    place->isAd = IsAdGated(place->type);
    return place;
}

LevelParseBase& ReaderFor(const ItemInfo& place) {
    if (place.gameId == GameRes::GAME_Word) return LevelParseWord::main();
    return LevelParsePintu::main();
}

}  // namespace

GameLevelParse& GameLevelParse::main() {
    return RunLocal<GameLevelParse>();
}

const ItemList& GameLevelParse::listPlace() {
    StartParsePlaceList();
    return listPlace_;
}

void GameLevelParse::StartParsePlaceList() {
    if (!listPlace_.empty()) return;
    constexpr char kFile[] = "/place/place_list.json";
    std::string path = ResManager::dirGameRes() + kFile;
    // The packaged list wins; the downloaded one is read only when that is missing.
    if (!FileUtil::FileIsExist(path)) path = ResManager::dirCloudRes() + kFile;
    LOG_DEBUG("ParsePlaceList filepath ={}", path);
    ParsePlaceList(FileUtil::ReadDataAuto(path), path);
}

void GameLevelParse::ParsePlaceList(const std::optional<Bytes>& data, std::string_view source) {
    if (!data) return LOG_WARNING("ParsePlaceList data == null: {}", source);
    // Entries are appended, so a second call would otherwise list the places twice.
    if (!listPlace_.empty()) return;
    const Json root = Json::Parse(*data, source);
    const std::vector<Json> entries = root[root.Has("places") ? "places" : "items"].items();
    for (int i = 0; i < std::ssize(entries); ++i) {
        // The index counts skipped entries too: if the second of three is skipped, the third has
        // index 2 but stands at position 1 in listPlace_.
        if (entries[i].isObject() && !entries[i]["skip"].Bool()) listPlace_.push_back(ReadPlace(entries[i], i));
    }
    LOG_DEBUG("ParsePlaceList count ={}", listPlace_.size());
}

ItemInfoPtr GameLevelParse::GetPlaceItemInfo(int idx) {
    // The bounds check calls listPlace, which loads the list before listPlace_ is indexed; a
    // negative idx returns without loading.
    return idx >= 0 && idx < std::ssize(listPlace()) ? listPlace_[idx] : nullptr;
}

const ItemList& GameLevelParse::listGuanka() const {
    return levelParse_ ? levelParse_->listGuanka() : listGuanka_;
}

int GameLevelParse::ParseGuanka() {
    const ItemInfoPtr place = GetPlaceItemInfo(LevelManager::main().placeLevel);
    if (!place) {
        // Empties the previous reader's levels, so that those of another place do not linger.
        CleanGuankaList();
        return 0;
    }
    LOG_DEBUG("ParseGuanka infoPlace.gameType={} infoPlace.id={}", place->gameType, place->id);
    // Kept before parsing, so that listGuanka afterwards returns what this reader read.
    levelParse_ = &ReaderFor(*place);
    return levelParse_->ParseGuanka();
}

void GameLevelParse::CleanGuankaList() {
    if (levelParse_) levelParse_->CleanGuankaList();
}

void GameLevelParse::ParseItem(ItemInfo& info) {
    if (levelParse_) levelParse_->ParseItem(info);
}

}  // namespace pintu
