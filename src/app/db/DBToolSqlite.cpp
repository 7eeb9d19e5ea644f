/*
 * Runs the statements on a SQLite file through a single SqliteDatabase, with the text and its
 * values handed over separately; the joined text serves the log alone.
 */
#include "app/db/DBToolSqlite.h"

#include "engine/core/Log.h"

namespace pintu {

void DBToolSqlite::OpenDB(const std::string& dbfile) {
    db_.Close();
    // When a damaged file cannot be set aside, the database stays closed and the name is not
    // remembered, so the next opening searches the file again.
    if (dbfile != checkedFile_ && !SqliteDatabase::SetAsideIfDamaged(dbfile)) return;
    checkedFile_ = dbfile;
    db_.Open(dbfile);
}

void DBToolSqlite::OpenReadOnly(const std::string& dbfile) {
    db_.Close();
    db_.Open(dbfile, SqliteDatabase::Access::ReadOnly);
}

SqlInfo DBToolSqlite::ExecuteQuery(const SqlStatement& sqlQuery, bool isStep) {
    LOG_DEBUG("ExecuteQuery::{}", sqlQuery.AsOneText());
    SqlInfo info{.sq = db_.Query(sqlQuery.text, sqlQuery.values)};
    if (isStep) info.sq.Step();
    return info;
}

bool DBToolSqlite::ExecSQL(const SqlStatement& sqlQuery) {
    LOG_DEBUG("ExecSQL::{}", sqlQuery.AsOneText());
    return db_.Execute(sqlQuery.text, sqlQuery.values);
}

std::string DBToolSqlite::GetString(const SqlInfo& info, const std::string& key) {
    return info.sq.Text(info.sq.ColumnIndex(key));
}

bool DBToolSqlite::SetAside(const std::string& dbfile, const std::string& /*tableName*/) {
    // The file is closed before it is moved, and opened again whether or not the move succeeded.
    db_.Close();
    const bool setAside = files::SetAside(dbfile);
    db_.Open(dbfile);
    return setAside;
}

}  // namespace pintu
