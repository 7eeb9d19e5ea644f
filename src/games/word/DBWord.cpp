/*
 * Translates between the rows of a dictionary table and DBWordItemInfo records by way of a single
 * array of columns. The constructor, AddItem and ReadInfo all walk that array, so they cannot
 * disagree about names or order. The query methods pick a column, leave the selecting to DBBase
 * and wrap the rows into items.
 */
#include "games/word/DBWord.h"

#include "app/Common.h"
#include "engine/core/Log.h"

namespace pintu {
namespace {

using Row = DBWordItemInfo;

// The order counts: the nth value that AddItem collects belongs to the nth name given to the
// constructor. A column added here is picked up by both, and by ReadInfo.
constexpr std::pair<const char*, std::string Row::*> kColumns[] = {
    {DBWord::KEY_id, &Row::id},
    {DBWord::KEY_title, &Row::title},
    {DBWord::KEY_pinyin, &Row::pinyin},
    {DBWord::KEY_zuci, &Row::zuci},
    {DBWord::KEY_bushou, &Row::bushou},
    {DBWord::KEY_bihuaCount, &Row::bihuaCount},
    {DBWord::KEY_bihuaName, &Row::bihuaName},
    {DBWord::KEY_bihuaOrder, &Row::bihuaOrder},
    {DBWord::KEY_audio, &Row::audio},
    {DBWord::KEY_gif, &Row::gif},
    {DBWord::KEY_meanBasic, &Row::meanBasic},
    {DBWord::KEY_meanDetail, &Row::meanDetail},
    {DBWord::KEY_antonym, &Row::antonym},
    {DBWord::KEY_homoionym, &Row::homoionym},
    {DBWord::KEY_wubi, &Row::wubi},
    {DBWord::KEY_fanti, &Row::fanti},
};

DBToolBase::Texts ColumnNames() {
    DBToolBase::Texts names;
    for (const auto& [name, field] : kColumns) names.push_back(name);
    return names;
}

DBWord::Items AsItems(const DBBase::Rows& rows) {
    DBWord::Items items;
    for (const Row& row : rows) items.push_back(MakeWordItem(row));
    return items;
}

// RunLocal is told nothing but a type, so the second dictionary needs its own type to get its own
// instance and file name.
struct DBWordZuci : DBWord {
    DBWordZuci() : DBWord("WordZuci.db") {}
};

}  // namespace

DBWord& DBWord::main() {
    return RunLocal<DBWord>();
}

DBWord& DBWord::mainZuci() {
    return RunLocal<DBWordZuci>();
}

DBWord::DBWord(std::string fileName) : DBBase("table_word", std::move(fileName), ColumnNames(), true) {
    LOG_DEBUG("DBWord main init");
}

bool DBWord::AddItem(const DBWordItemInfo& info) {
    DBToolBase::Texts values;
    for (const auto& [name, field] : kColumns) values.push_back(info.*field);
    return Insert(values);
}

void DBWord::ReadInfo(DBWordItemInfo& info, const SqlInfo& infosql) {
    // Fields without an entry in the array, such as `imagetitle`, are not touched.
    for (const auto& [name, field] : kColumns) info.*field = GetString(infosql, name);
}

DBWord::Items DBWord::GetAllWord() {
    return AsItems(SelectDistinct(KEY_id, &Row::id));
}

DBWord::Items DBWord::GetAllDate() {
    return AsItems(DBBase::GetAllDate());
}

DBWord::Items DBWord::GetItemsOfDate(const std::string& date) {
    return AsItems(GetItemByDate(date));
}

DBWord::Items DBWord::GetItemsOfWord(const std::string& word) {
    return AsItems(SelectEqual(KEY_id, word));
}

DBBase::Rows DBWord::Search(const std::string& word) {
    // instr finds an empty text in any title, so without this check it would match every row that
    // has one.
    if (Common::isBlankString(word)) return {};
    // Not LIKE, to which % and _ would be patterns.
    return Select({"select * from " + TABLE_NAME + " where instr(title, ?) > 0 or instr(id, ?) > 0", {word, word}});
}

}  // namespace pintu
