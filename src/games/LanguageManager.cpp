/*
 * Loads CSV tables from the game content and looks up names for places, levels and game states.
 * UpdateLanguage and UpdateLanguagePlace fill the two shared tables, and the lookups read them, so
 * a lookup made before loading falls back to the app's strings or to the bare id.
 */
#include "games/LanguageManager.h"

#include "app/Common.h"
#include "app/FileUtil.h"
#include "app/Language.h"
#include "app/LanguageInternal.h"
#include "app/ResManager.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "games/GameBase.h"
#include "games/LevelManager.h"

namespace pintu {
namespace {

// The result is never null: when the file fails to load, the caller gets a table without a
// language set. A null table pointer in LanguageManager therefore means "not loaded yet", not
// "failed".
std::shared_ptr<LanguageInternal> LoadTable(const std::string& path) {
    auto table = std::make_shared<LanguageInternal>();
    if (table->Load(path)) table->SetLanguage(Language::main().GetLanguage());
    return table;
}

}  // namespace

LanguageManager& LanguageManager::main() {
    return RunLocal<LanguageManager>();
}

std::shared_ptr<LanguageInternal> LanguageManager::LoadGameTable(const std::string& name) {
    const std::string path = ResManager::dirGameRes() + "/language/" + name + ".csv";
    LOG_DEBUG("UpdateLanguage filepath={}", path);
    return LoadTable(path);
}

// An index outside the place list leaves the former table in place.
void LanguageManager::UpdateLanguage(int indexPlace) {
    const ItemInfoPtr place = LevelManager::main().GetPlaceItemInfo(indexPlace);
    if (place) languageGame = LoadGameTable(place->language);
}

// Once the table exists, only its language is switched and the file is not read again. While the
// file is missing the pointer stays null, so the next call looks for it again.
void LanguageManager::UpdateLanguagePlace() {
    if (languagePlace) return languagePlace->SetLanguage(Language::main().GetLanguage());
    const std::string path = ResManager::dirGameRes() + "/place/language/language.csv";
    if (FileUtil::FileIsExistAsset(path)) languagePlace = LoadTable(path);
}

std::string LanguageManager::LanguageKeyOfPlaceItem(const ItemInfo& info) const {
    return "STR_PLACE_" + info.id;
}

std::string LanguageManager::LanguageOfPlaceItem(const ItemInfo& info) const {
    const std::string key = LanguageKeyOfPlaceItem(info);
    return languagePlace ? languagePlace->GetString(key) : Language::main().GetString(key);
}

// A level with a blank id is looked up under "KEY_ID". The id itself is the answer only while no
// table is loaded.
std::string LanguageManager::LanguageOfGameItem(const ItemInfo& info) const {
    return languageGame ? languageGame->GetString(Common::isBlankString(info.id) ? "KEY_ID" : info.id) : info.id;
}

std::string LanguageManager::StringOfGameStatusItem(const ItemInfo& info) const {
    switch (GameBase::GetGameItemStatus(info)) {
        case GameBase::GAME_STATUS_UN_START:
            return Language::main().GetString("STR_GAME_STATUS_UN_START");
        case GameBase::GAME_STATUS_PLAY:
            return Language::main().GetString("STR_GAME_STATUS_PLAY");
        case GameBase::GAME_STATUS_FINISH:
            return Language::main().GetString("STR_GAME_STATUS_FINISH");
        default:
            return {};
    }
}

}  // namespace pintu
