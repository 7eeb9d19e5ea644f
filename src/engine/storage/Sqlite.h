#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/storage/Files.h"

struct sqlite3;
struct sqlite3_stmt;

namespace pintu {

/// One prepared statement, standing before its first row. One that could not be prepared has no rows.
class SqliteQuery {
public:
    /// Moves onto the next row. False for good once there is none; a failure is logged with the file's name.
    bool Step();
    /// Whether the statement could not be prepared, or a step failed. Until the last step, a failure may still come.
    bool hasFailed() const { return hasFailed_; }
    int columnCount() const;
    std::string ColumnName(int column) const;
    /// Empty for NULL, outside the columns, and while there is no current row.
    std::string Text(int column) const;
    /// -1 when there is no such column.
    int ColumnIndex(std::string_view name) const;

private:
    friend class SqliteDatabase;
    std::shared_ptr<sqlite3_stmt> statement_;
    bool hasFailed_ = true;
};

/// A connection to a database file. While it is not open, every query answers empty. A file that another connection
/// is writing to is waited for, within the allowance of the action (`SqliteWaits`), before a statement fails as busy.
/// Main thread only, as that allowance is.
class SqliteDatabase {
public:
    enum class Access { ReadWrite, ReadOnly };
    enum class Installed { Done, Damaged, NotWritten };

    /// Puts the bytes of a shipped database in place, atomically. A damaged one is reported as `source` and dropped;
    /// where the file cannot be written, an error names it.
    static Installed InstallCopy(std::string_view bytes, const files::Path& file, std::string_view source);
    /// Moves a damaged file out of the way, so that a new one can begin. False while a damaged file is still there.
    static bool SetAsideIfDamaged(const files::Path& file);

    /// To read and write, the file is created when it is missing. False, after an error that names it, when it cannot
    /// be opened.
    bool Open(const files::Path& file, Access access = Access::ReadWrite);
    void Close() { connection_.reset(); }

    /// `values` are bound, as text, to the statement's question marks.
    SqliteQuery Query(const std::string& sql, std::span<const std::string> values = {}) const;
    /// Runs the statement to its end. False, after an error that names the file, when it has not been done.
    bool Execute(const std::string& sql, std::span<const std::string> values = {}) const;

private:
    std::shared_ptr<sqlite3> connection_;
};

}  // namespace pintu
