/*
 * Turns the level list of a place into character records and completes single records later.
 * ReadLevels fills in what the list holds and the paths derived from it, without touching the
 * dictionary or the stroke files. ParseItem adds those two for one record and skips what is
 * already there. ParseGuanka reads only while `listGuanka_` is empty, so the levels of another
 * place come in once it has been emptied.
 */
#include "games/word/LevelParseWord.h"

#include "app/Common.h"
#include "app/PackFolders.h"
#include "app/Settings.h"
#include "app/TextUtil.h"
#include "engine/core/Log.h"
#include "games/LevelManager.h"
#include "games/word/DBWord.h"
#include "games/word/ParseWordPointInfo.h"

namespace pintu {
namespace {

/// The name of a character's stroke file.
std::string WordCodeOf(const std::string& character) {
    return ReplaceAll(TextUtil::GetUnicode(character), "\\u", "");
}

WordItemInfoPtr ReadLevel(const Json& entry, size_t number) {
    const std::string root = PackFolders::rootPathGameRes();
    const std::string& dictionary = Settings::main().dictionaryUrl;
    auto level = std::make_shared<WordItemInfo>();
    level->id = level->dbInfo.id = level->dbInfo.title = entry["title"].String();
    level->dbInfo.imagetitle = entry["detail"].String();
    level->wordCode = WordCodeOf(level->id);
    level->pic = fmt::format("{}/image_detail/{}.jpg", root, number);
    level->icon = fmt::format("{0}/image/{1}/{1}.png", root, level->id);
    if (!dictionary.empty()) level->url = dictionary + "/s?wd=" + level->id + "&ptype=zici";
    return level;
}

}  // namespace

LevelParseWord& LevelParseWord::main() {
    return RunLocal<LevelParseWord>();
}

ItemList LevelParseWord::ReadLevels(int indexPlace) {
    const std::string path =
        fmt::format("{}/guanka/guanka_list_place{}.json", PackFolders::rootPathGameRes(), indexPlace);
    const Json file = ReadListFile(path);
    ItemList levels;
    for (const Json& entry : file["items"].items()) {
        // The number is worked out before the entry joins the list, so the first level gets 1 and
        // the picture 1.jpg. In the error below, size() already counts the entry and gives the
        // same number. One entry without a title voids the whole list, so later levels never
        // shift.
        if (levels.emplace_back(ReadLevel(entry, levels.size() + 1))->id.empty()) {
            LOG_ERROR("Level {} of the level list {} has no \"title\"", levels.size(), path);
            return {};
        }
    }
    return levels;
}

int LevelParseWord::ParseGuanka() {
    if (listGuanka_.empty()) listGuanka_ = ReadLevels(LevelManager::main().placeLevel);
    return static_cast<int>(listGuanka_.size());
}

void LevelParseWord::ParseItem(ItemInfo& info) {
    auto* word = dynamic_cast<WordItemInfo*>(&info);
    if (!word) return;
    // A blank pinyin means that no dictionary row has been loaded. A character without one in the
    // dictionary is looked up again at each call.
    if (Common::isBlankString(word->dbInfo.pinyin)) {
        DBWordItemInfo row = DBWord::main().GetItemById(word->id);
        // Also for a character that the dictionary lacks: favourites are added and deleted by the row's id.
        row.id = word->id;
        if (Common::isBlankString(row.title)) row.title = word->id;
        // This text comes from the level list, not from a dictionary column, and would be lost
        // when the row replaces `dbInfo`.
        row.imagetitle = word->dbInfo.imagetitle;
        word->dbInfo = std::move(row);
    }
    // A favourite carries only its character; where the dictionary cannot count its strokes, the stroke file does.
    if (word->wordCode.empty() && Common::isBlankString(word->dbInfo.bihuaCount)) word->wordCode = WordCodeOf(word->id);
    // Strokes once read are kept. After a failed read there are still none, so the next call tries
    // again.
    if (!word->pointInfo && !word->wordCode.empty())
        word->pointInfo = ParseWordPointInfo::ParseWordJson(word->wordCode);
}

}  // namespace pintu
