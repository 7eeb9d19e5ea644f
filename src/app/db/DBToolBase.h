#pragma once

#include <memory>
#include <optional>

#include "app/db/SqlStatement.h"
#include "engine/storage/Sqlite.h"

namespace pintu {

class HostCursor;

/// The result of one query, standing before its first row. Each back end fills its own field; dropping it releases the
/// statement.
struct SqlInfo {
    std::shared_ptr<HostCursor> obj{};
    SqliteQuery sq{};
};

/// A table's way to its database file. It builds the statements; a back end runs them.
class DBToolBase {
public:
    using Texts = std::vector<std::string>;

    virtual ~DBToolBase() = default;

    virtual void CopyFromAsset(const std::string& /*dbfile*/) {}
    /// A failure is logged with the file's name, and every query then answers empty.
    virtual void OpenDB(const std::string& dbfile) = 0;
    /// For a file that is not ours to change, such as the packaged dictionary. Where a host keeps the files, it
    /// decides.
    virtual void OpenReadOnly(const std::string& dbfile) { OpenDB(dbfile); }
    virtual void CloseDB() = 0;
    /// With `isStep` the direct back end has made the first step already.
    virtual SqlInfo ExecuteQuery(const SqlStatement& sqlQuery, bool isStep = false) = 0;
    /// The statement has run when this returns. False, after a logged error, when it has not been done.
    virtual bool ExecSQL(const SqlStatement& sqlQuery) = 0;
    /// Whether the query could not be run, or a step of it failed, so that its rows are not all that is stored. Known
    /// for sure once the last row has been stepped past.
    virtual bool HasFailed(const SqlInfo& info) = 0;
    virtual bool MoveToFirst(SqlInfo& info) = 0;
    virtual bool MoveToNext(SqlInfo& info) = 0;
    virtual std::string GetString(const SqlInfo& info, const std::string& key) = 0;
    /// The rows of the result on the host's bridge; the values of the current row on the direct back end.
    virtual int GetCount(const SqlInfo& info) = 0;

    // Lists that belong together but differ in length build nothing. Each change answers whether it was done.

    SqlInfo ReadFullTable(const std::string& tableName);
    bool InsertInto(const std::string& tableName, const Texts& values);
    bool UpdateInto(const std::string& tableName, const Texts& cols, const Texts& colsValues,
                    const std::string& selectKey, const std::string& selectValue);
    /// Deletes the rows that match in any one of the columns.
    bool Delete(const std::string& tableName, const Texts& cols, const Texts& colsvalues);
    bool DeleteContents(const std::string& tableName);
    bool IsExitTable(const std::string& name);
    bool CreateTable(const std::string& name, const Texts& col, const Texts& colType);
    std::optional<SqlInfo> SelectWhere(const std::string& tableName, const Texts& items, const Texts& col,
                                       const Texts& operation, const Texts& values);
    /// None when the rows could not be read.
    std::optional<int> CountRows(const SqlStatement& sqlQuery);
    /// The names of a table's columns: none for a table that is not there, and none at all when they could not be read.
    std::optional<Texts> ColumnsOf(const std::string& tableName);
    /// Moves a table that cannot serve out of the way, rows and all, so that a new one can begin. The host's bridge
    /// moves no files, so the table is renamed within its file; the direct back end sets the whole file aside.
    virtual bool SetAside(const std::string& dbfile, const std::string& tableName);
};

}  // namespace pintu
