#pragma once

#include "app/db/DBBase.h"
#include "engine/core/RunLocal.h"

namespace pintu {

/// The characters that were looked at, each with its reading and the time.
class DBHistory : public DBBase {
public:
    static DBHistory& main() { return RunLocal<DBHistory>(); }

    DBHistory() : DBBase("table_word", "History.db", {KEY_id, KEY_pinyin, KEY_date, KEY_addtime}, false) {}

    bool AddItem(const DBWordItemInfo& info) override { return InsertStamped({info.id, info.pinyin}); }

protected:
    void ReadInfo(DBWordItemInfo& info, const SqlInfo& infosql) override { info.id = GetString(infosql, KEY_id); }
};

}  // namespace pintu
