/*
 * Keeps favourites in a database file of their own. AddItem and AddBeside store the same stamped
 * row, the one directly and the other through InsertBeside.
 */
#include "games/word/DBLoveWord.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"

namespace pintu {

DBLoveWord& DBLoveWord::main() {
    return RunLocal<DBLoveWord>();
}

DBLoveWord::DBLoveWord() : DBBase("table_items", "LoveWord.db", {KEY_id, KEY_pinyin, KEY_date, KEY_addtime}, false) {
    LOG_DEBUG("DBLoveWord main init");
}

bool DBLoveWord::AddItem(const DBWordItemInfo& info) {
    LOG_DEBUG("Love AddItem id={}", info.id);
    // The values stand in the column order of the constructor: id, then a blank pinyin. The date
    // and the time of adding are left to the stamping.
    return InsertStamped({info.id, ""});
}

void DBLoveWord::AddBeside(const DBWordItemInfo& info, Owner owner, Done done) {
    LOG_DEBUG("Love AddItem id={}", info.id);
    InsertBeside(Stamped({info.id, ""}), std::move(owner), std::move(done));
}

void DBLoveWord::ReadInfo(DBWordItemInfo& info, const SqlInfo& infosql) {
    info.id = GetString(infosql, KEY_id);
    LOG_DEBUG("DBLoveWord ReadInfo infoidiom.id={}", info.id);
}

}  // namespace pintu
