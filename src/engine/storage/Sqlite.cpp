#include "engine/storage/Sqlite.h"

#include <sqlite3.h>

#include "engine/core/LateLibrary.h"
#include "engine/core/Log.h"
#include "engine/storage/SqliteWaits.h"

/// No first screen reads a database.
#define SQLITE(function) PINTU_LATE("libsqlite3.so.0", function)

namespace pintu {
namespace {

void LogFailure(sqlite3* connection) {
    LOG_ERROR("The database {} failed: {}", SQLITE(sqlite3_db_filename)(connection, "main"),
              SQLITE(sqlite3_errmsg)(connection));
}

/// The connection is there even when `result` tells of a failure. It ends once its last statement has.
std::shared_ptr<sqlite3> Connect(const files::Path& file, int flags, int& result) {
    sqlite3* connection = nullptr;
    result = SQLITE(sqlite3_open_v2)(file.c_str(), &connection, flags, nullptr);
    // Another program may be writing to the file, such as a second copy of the game on the same data. Each statement
    // waiting its own while would add up, over one tap, to many seconds of a frozen screen, so all share the action's
    // allowance: the run's own, or that of the write beside the frame loop, found at each wait, since a connection may
    // outlast the run that opened it.
    const auto waitOnce = [](void*, int attempt) -> int { return SqliteWaits::WaitOnce(attempt); };
    if (connection) SQLITE(sqlite3_busy_handler)(connection, waitOnce, nullptr);
    return {connection, SQLITE(sqlite3_close_v2)};
}

/// Something other than a file, or a link to one, has the name.
bool IsNoFile(const files::Path& file) {
    std::error_code error;
    const auto type = std::filesystem::status(file, error).type();
    return !error && type != std::filesystem::file_type::regular && type != std::filesystem::file_type::not_found;
}

/// A file that is merely locked or unreadable is not damaged. A name taken by something else, such as a folder, is:
/// no database could ever be opened there.
bool IsDamaged(const files::Path& file) {
    if (IsNoFile(file)) return true;
    int result = SQLITE_OK;
    const auto connection = Connect(file, SQLITE_OPEN_READWRITE, result);
    if (result != SQLITE_OK) return false;
    const auto stopAtFinding = [](void*, int, char** values, char**) -> int {
        return std::string_view(values[0] ? values[0] : "") != "ok";
    };
    result = SQLITE(sqlite3_exec)(connection.get(), "PRAGMA quick_check(1)", stopAtFinding, nullptr, nullptr);
    return result == SQLITE_ABORT || result == SQLITE_CORRUPT || result == SQLITE_NOTADB;
}

}  // namespace

bool SqliteQuery::Step() {
    if (!statement_) return false;
    const int result = SQLITE(sqlite3_step)(statement_.get());
    if (result == SQLITE_ROW) return true;
    if (result != SQLITE_DONE) {
        LogFailure(SQLITE(sqlite3_db_handle)(statement_.get()));
        hasFailed_ = true;
    }
    // One more step would run the statement again from its start.
    statement_.reset();
    return false;
}

int SqliteQuery::columnCount() const {
    return SQLITE(sqlite3_data_count)(statement_.get());
}

std::string SqliteQuery::ColumnName(int column) const {
    const char* name = statement_ ? SQLITE(sqlite3_column_name)(statement_.get(), column) : nullptr;
    return name ? name : "";
}

std::string SqliteQuery::Text(int column) const {
    if (column < 0 || column >= columnCount()) return {};
    const auto* text = reinterpret_cast<const char*>(SQLITE(sqlite3_column_text)(statement_.get(), column));
    return text ? std::string(text, SQLITE(sqlite3_column_bytes)(statement_.get(), column)) : std::string();
}

int SqliteQuery::ColumnIndex(std::string_view name) const {
    for (int column = 0; column < columnCount(); ++column) {
        if (ColumnName(column) == name) return column;
    }
    return -1;
}

SqliteDatabase::Installed SqliteDatabase::InstallCopy(std::string_view bytes, const files::Path& file,
                                                      std::string_view source) {
    if (files::Read(file) != bytes && !files::WriteAtomically(file, bytes)) return Installed::NotWritten;
    if (!IsDamaged(file)) return Installed::Done;
    LOG_ERROR("The packaged database {} is damaged", source);
    files::Remove(file);
    return Installed::Damaged;
}

bool SqliteDatabase::SetAsideIfDamaged(const files::Path& file) {
    if (!IsDamaged(file)) return true;
    LOG_ERROR("The database {} is {}", file.string(), IsNoFile(file) ? "no file" : "damaged");
    return files::SetAside(file);
}

bool SqliteDatabase::Open(const files::Path& file, Access access) {
    const bool readOnly = access == Access::ReadOnly;
    if (!readOnly && file.has_parent_path()) files::CreateFolders(file.parent_path());
    int result = SQLITE_OK;
    connection_ = Connect(file, readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, result);
    // With the rollback journal that the file has always had, so that any reader takes it as it is. A commit deletes
    // its journal, and only a sync of the folder makes that stick: without it, a power cut brings the journal back
    // and the next open rolls the commit away, although the player was shown it kept.
    // It reads the schema, so it waits, as a statement would, while another program holds the whole file; a
    // statement after it would then fail as busy all the same.
    if (result == SQLITE_OK && !readOnly &&
        SQLITE(sqlite3_exec)(connection_.get(), "PRAGMA synchronous=EXTRA", nullptr, nullptr, nullptr) != SQLITE_OK) {
        LOG_DEBUG("The database {} is busy: {}", file.string(), SQLITE(sqlite3_errmsg)(connection_.get()));
    }
    if (result == SQLITE_OK) return true;
    LOG_ERROR("Cannot open the database {}: {}", file.string(), SQLITE(sqlite3_errstr)(result));
    Close();
    return false;
}

SqliteQuery SqliteDatabase::Query(const std::string& sql, std::span<const std::string> values) const {
    if (!connection_) return {};
    sqlite3_stmt* statement = nullptr;
    int result = SQLITE(sqlite3_prepare_v2)(connection_.get(), sql.c_str(), -1, &statement, nullptr);
    SqliteQuery query;
    query.statement_ = {statement, SQLITE(sqlite3_finalize)};
    for (int i = 0; result == SQLITE_OK && i < std::ssize(values); ++i) {
        result = SQLITE(sqlite3_bind_text64)(statement, i + 1, values[i].data(), values[i].size(), SQLITE_TRANSIENT,
                                             SQLITE_UTF8);
    }
    query.hasFailed_ = result != SQLITE_OK;
    if (result == SQLITE_OK) return query;
    LogFailure(connection_.get());
    return {};
}

bool SqliteDatabase::Execute(const std::string& sql, std::span<const std::string> values) const {
    SqliteQuery query = Query(sql, values);
    while (query.Step()) continue;
    return !query.hasFailed();
}

}  // namespace pintu
