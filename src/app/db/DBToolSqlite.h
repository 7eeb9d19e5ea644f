#pragma once

#include "app/db/DBToolBase.h"

namespace pintu {

/// The back end that opens the file itself: that of the desktop players and the editor.
class DBToolSqlite : public DBToolBase {
public:
    void OpenDB(const std::string& dbfile) override;
    void OpenReadOnly(const std::string& dbfile) override;
    void CloseDB() override { db_.Close(); }
    SqlInfo ExecuteQuery(const SqlStatement& sqlQuery, bool isStep = false) override;
    bool ExecSQL(const SqlStatement& sqlQuery) override;
    bool HasFailed(const SqlInfo& info) override { return info.sq.hasFailed(); }
    bool MoveToFirst(SqlInfo& info) override { return info.sq.Step(); }
    bool MoveToNext(SqlInfo& info) override { return info.sq.Step(); }
    std::string GetString(const SqlInfo& info, const std::string& key) override;
    int GetCount(const SqlInfo& info) override { return info.sq.columnCount(); }
    /// As a damaged file is.
    bool SetAside(const std::string& dbfile, const std::string& tableName) override;

private:
    SqliteDatabase db_;
    /// The file is opened for every operation, but searched for damage only once.
    std::string checkedFile_;
};

}  // namespace pintu
