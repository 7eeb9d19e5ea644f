#pragma once

#include "app/db/DBBase.h"

namespace pintu {

/// The player's favourite characters. A row read back carries only the character; one added twice is stored twice.
class DBLoveWord : public DBBase {
public:
    static DBLoveWord& main();

    DBLoveWord();

    bool AddItem(const DBWordItemInfo& info) override;
    /// Stores it beside the frame loop, as `ClearBeside` does.
    void AddBeside(const DBWordItemInfo& info, Owner owner, Done done);

protected:
    void ReadInfo(DBWordItemInfo& info, const SqlInfo& infosql) override;
};

}  // namespace pintu
