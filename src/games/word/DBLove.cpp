/*
 * Forwards each call to the table that GetDB chose last, and does no storage of its own. GetDB has
 * to run first, because without a table the calls change nothing. The choice is state shared by
 * all users of `main`, and it lasts until the next GetDB.
 */
#include "games/word/DBLove.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "games/GameRes.h"
#include "games/word/DBLoveWord.h"
#include "games/word/WordItemInfo.h"

namespace pintu {

DBLove& DBLove::main() {
    return RunLocal<DBLove>();
}

void DBLove::GetDB(const std::string& id) {
    // Any other id clears the choice, so the table of an earlier game is not left in use.
    dBLove_ = id == GameRes::GAME_Word ? &DBLoveWord::main() : nullptr;
}

bool DBLove::GetAllItem(ItemList& list) {
    const std::optional<DBBase::Rows> rows = GetAllItem();
    for (const DBWordItemInfo& row : rows.value_or(DBBase::Rows())) {
        LOG_DEBUG("GetAllItem GAME_Word id={}", row.id);
        list.push_back(MakeWordItem(row));
    }
    return rows.has_value();
}

bool DBLove::AddItem(const DBWordItemInfo& info) {
    return dBLove_ && dBLove_->AddItem(info);
}

bool DBLove::DeleteItem(const DBWordItemInfo& info) {
    return dBLove_ && dBLove_->DeleteItem(info);
}

bool DBLove::ClearDB() {
    return dBLove_ && dBLove_->ClearDB();
}

bool DBLove::DeleteBeside(const DBWordItemInfo& info, Owner owner, DBBase::Done done) {
    if (dBLove_) dBLove_->DeleteBeside(info.id, std::move(owner), std::move(done));
    // Tells only that the work was handed over; its outcome is not known yet.
    return dBLove_;
}

bool DBLove::ClearBeside(Owner owner, DBBase::Done done) {
    if (dBLove_) dBLove_->ClearBeside(std::move(owner), std::move(done));
    return dBLove_;
}

}  // namespace pintu
