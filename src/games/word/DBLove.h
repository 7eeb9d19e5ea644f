#pragma once

#include "app/db/DBBase.h"

namespace pintu {

/// The favourites of one game at a time. For a game that keeps none, nothing changes and every answer is false or
/// empty.
class DBLove {
public:
    static DBLove& main();

    /// Chooses the game by its id.
    void GetDB(const std::string& id);

    /// Appends an item for each favourite, newest first. False, with nothing appended, when they could not be read.
    bool GetAllItem(ItemList& list);
    std::optional<DBBase::Rows> GetAllItem() { return dBLove_ ? dBLove_->GetAllItem() : DBBase::Rows(); }
    /// Each change answers whether it was done: never for a game that keeps no favourites.
    bool AddItem(const DBWordItemInfo& info);
    bool DeleteItem(const DBWordItemInfo& info);
    bool ClearDB();
    /// The same beside the frame loop (`DBBase::ClearBeside`): false, with no `done` to come, for a game that keeps no
    /// favourites.
    bool DeleteBeside(const DBWordItemInfo& info, Owner owner, DBBase::Done done);
    bool ClearBeside(Owner owner, DBBase::Done done);
    /// None when it could not be read.
    std::optional<bool> IsItemExist(const DBWordItemInfo& info) { return dBLove_ ? dBLove_->IsItemExist(info) : false; }
    bool DBEmpty() { return dBLove_ && dBLove_->DBEmpty(); }

private:
    /// The `main` of a table.
    DBBase* dBLove_ = nullptr;
};

}  // namespace pintu
