#include "app/db/DBToolBase.h"

#include "engine/core/Log.h"

namespace pintu {
namespace {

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

void DBToolBase::InsertInto(const std::string& tableName, const Texts& values) {
    const std::string marks = Join(values.size(), ", ", [](size_t) { return "?"; });
    ExecSQL({"INSERT INTO " + tableName + " VALUES (" + marks + ")", values});
}

void DBToolBase::UpdateInto(const std::string& tableName, const Texts& cols, const Texts& colsValues,
                            const std::string& selectKey, const std::string& selectValue) {
    if (cols.size() < colsValues.size()) return;
    const std::string changes = Join(colsValues.size(), ", ", [&](size_t i) { return cols[i] + " = ?"; });
    SqlStatement update{"UPDATE " + tableName + " SET " + changes + " WHERE " + selectKey + " = ?", colsValues};
    update.values.push_back(selectValue);
    ExecSQL(update);
}

void DBToolBase::Delete(const std::string& tableName, const Texts& cols, const Texts& colsvalues) {
    if (cols.size() < colsvalues.size()) return;
    const std::string conditions = Join(colsvalues.size(), " OR ", [&](size_t i) { return cols[i] + " = ?"; });
    ExecSQL({"DELETE FROM " + tableName + " WHERE " + conditions, colsvalues});
}

void DBToolBase::DeleteContents(const std::string& tableName) {
    ExecSQL({"DELETE FROM " + tableName});
}

bool DBToolBase::IsExitTable(const std::string& name) {
    const int count = CountRows({"SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?", {name}});
    LOG_DEBUG("IsExitTable:count={}", count);
    return count > 0;
}

void DBToolBase::CreateTable(const std::string& name, const Texts& col, const Texts& colType) {
    if (col.size() != colType.size()) return;
    const std::string columns = Join(col.size(), ", ", [&](size_t i) { return col[i] + " " + colType[i]; });
    ExecSQL({"CREATE TABLE " + name + " (" + columns + ")"});
}

std::optional<SqlInfo> DBToolBase::SelectWhere(const std::string& tableName, const Texts& items, const Texts& col,
                                               const Texts& operation, const Texts& values) {
    if (col.size() != operation.size() || col.size() != values.size()) return std::nullopt;
    const std::string columns = Join(items.size(), ", ", [&](size_t i) { return items[i]; });
    const std::string conditions =
        Join(col.size(), " AND ", [&](size_t i) { return col[i] + " " + operation[i] + " ?"; });
    return ExecuteQuery({"SELECT " + columns + " FROM " + tableName + " WHERE " + conditions, values});
}

int DBToolBase::CountRows(const SqlStatement& sqlQuery) {
    int count = 0;
    for (SqlInfo rows = ExecuteQuery(sqlQuery); MoveToNext(rows);) ++count;
    return count;
}

}  // namespace pintu
