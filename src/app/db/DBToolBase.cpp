/*
 * Turns table names, column names and value lists into SQL, and leaves running it to the ExecSQL
 * and ExecuteQuery of a back end. Names and column types are written straight into the text, while
 * values travel beside it in the order of their question marks. Readers here step with MoveToNext
 * and ask HasFailed afterwards, because a failed step ends the loop just as the last row does.
 */
#include "app/db/DBToolBase.h"

#include "engine/core/Log.h"

namespace pintu {
namespace {

// The separator goes before each term but the first, so three marks give "?, ?, ?", one gives "?"
// and none gives an empty text.
template <class Term>
std::string Join(size_t count, std::string_view separator, Term term) {
    std::string result;
    for (size_t i = 0; i < count; ++i) result.append(i ? separator : "").append(term(i));
    return result;
}

}  // namespace

SqlInfo DBToolBase::ReadFullTable(const std::string& tableName) {
    return ExecuteQuery({"SELECT * FROM " + tableName + ";"});
}

// The statement names no columns, so the values must stand in the table's own column order, one
// for each column.
bool DBToolBase::InsertInto(const std::string& tableName, const Texts& values) {
    const std::string marks = Join(values.size(), ", ", [](size_t) { return "?"; });
    return ExecSQL({"INSERT INTO " + tableName + " VALUES (" + marks + ")", values});
}

bool DBToolBase::UpdateInto(const std::string& tableName, const Texts& cols, const Texts& colsValues,
                            const std::string& selectKey, const std::string& selectValue) {
    // Surplus columns are left out rather than refused: columns a, b, c with two values give "a =
    // ?, b = ?".
    if (cols.size() < colsValues.size()) return false;
    const std::string changes = Join(colsValues.size(), ", ", [&](size_t i) { return cols[i] + " = ?"; });
    SqlStatement update{"UPDATE " + tableName + " SET " + changes + " WHERE " + selectKey + " = ?", colsValues};
    // The key's question mark stands last in the text, after those of the SET part, so its value
    // must be the last one too.
    update.values.push_back(selectValue);
    return ExecSQL(update);
}

bool DBToolBase::Delete(const std::string& tableName, const Texts& cols, const Texts& colsvalues) {
    if (cols.size() < colsvalues.size()) return false;
    const std::string conditions = Join(colsvalues.size(), " OR ", [&](size_t i) { return cols[i] + " = ?"; });
    return ExecSQL({"DELETE FROM " + tableName + " WHERE " + conditions, colsvalues});
}

bool DBToolBase::DeleteContents(const std::string& tableName) {
    return ExecSQL({"DELETE FROM " + tableName});
}

// A count that could not be read is taken as 0, so false means absent or unreadable. ColumnsOf
// keeps the two apart.
bool DBToolBase::IsExitTable(const std::string& name) {
    const int count =
        CountRows({"SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?", {name}}).value_or(0);
    LOG_DEBUG("IsExitTable:count={}", count);
    return count > 0;
}

bool DBToolBase::CreateTable(const std::string& name, const Texts& col, const Texts& colType) {
    if (col.size() != colType.size()) return false;
    const std::string columns = Join(col.size(), ", ", [&](size_t i) { return col[i] + " " + colType[i]; });
    return ExecSQL({"CREATE TABLE " + name + " (" + columns + ")"});
}

std::optional<SqlInfo> DBToolBase::SelectWhere(const std::string& tableName, const Texts& items, const Texts& col,
                                               const Texts& operation, const Texts& values) {
    // None stands only for lists that do not match. A query that failed still comes back as a
    // result, to be checked with HasFailed.
    if (col.size() != operation.size() || col.size() != values.size()) return std::nullopt;
    const std::string columns = Join(items.size(), ", ", [&](size_t i) { return items[i]; });
    const std::string conditions =
        Join(col.size(), " AND ", [&](size_t i) { return col[i] + " " + operation[i] + " ?"; });
    return ExecuteQuery({"SELECT " + columns + " FROM " + tableName + " WHERE " + conditions, values});
}

// Steps through the rows instead of asking GetCount, which does not count rows on every back end.
std::optional<int> DBToolBase::CountRows(const SqlStatement& sqlQuery) {
    int count = 0;
    SqlInfo rows = ExecuteQuery(sqlQuery);
    while (MoveToNext(rows)) ++count;
    if (HasFailed(rows)) return std::nullopt;
    return count;
}

std::optional<DBToolBase::Texts> DBToolBase::ColumnsOf(const std::string& tableName) {
    Texts names;
    // One statement answers both whether the table is there and what it holds.
    SqlInfo rows = ExecuteQuery({"PRAGMA table_info(" + tableName + ")"});
    while (MoveToNext(rows)) names.push_back(GetString(rows, "name"));
    if (HasFailed(rows)) return std::nullopt;
    return names;
}

// Takes the first free name: if "word_damaged" and "word_damaged2" exist, the table "word" becomes
// "word_damaged3". The lookup and the renaming are statements themselves, so the database has to
// be open.
bool DBToolBase::SetAside(const std::string& dbfile, const std::string& tableName) {
    std::string aside = tableName + "_damaged";
    for (int n = 2; IsExitTable(aside); ++n) aside = tableName + "_damaged" + std::to_string(n);
    if (!ExecSQL({"ALTER TABLE " + tableName + " RENAME TO " + aside})) return false;
    LOG_ERROR("The table {} of {} was set aside as {}", tableName, dbfile, aside);
    return true;
}

}  // namespace pintu
