/*
 * Passes each statement to the host's bridge class as one text with the values quoted into it, and
 * reads the answer through the host's cursor. OpenDB has to succeed first: without a database
 * object a query yields no cursor, which HasFailed reports, and a change answers false without
 * reaching the host.
 */
#include "app/db/DBToolSystem.h"

#include "engine/core/Log.h"
#include "host/HostCursor.h"
#include "host/HostKit.h"

namespace pintu {
namespace {

constexpr HostClass kBridge(DBToolSystem::JAVA_CLASS);

}  // namespace

void DBToolSystem::CopyFromAsset(const std::string& dbfile) {
    kBridge.Call("CopyFromAsset", dbfile);
}

void DBToolSystem::OpenDB(const std::string& dbfile) {
    // No answer and an empty answer both end as null, so a single test covers them.
    objDb_ = kBridge.CallOptional<HostObjectPtr>("OpenDB", dbfile).value_or(nullptr);
    if (!objDb_) LOG_ERROR("The host cannot open the database {}", dbfile);
}

void DBToolSystem::CloseDB() {
    // Once the object is dropped, a second call no longer reaches the host.
    if (objDb_) kBridge.Call("CloseDB");
    objDb_.reset();
}

SqlInfo DBToolSystem::ExecuteQuery(const SqlStatement& sqlQuery, bool /*isStep*/) {
    const std::string sql = sqlQuery.AsOneText();
    LOG_DEBUG("ExecuteQuery::{}", sql);
    if (!objDb_) return {};
    const HostObjectPtr answer = kBridge.CallOptional<HostObjectPtr>("Query", objDb_, sql).value_or(nullptr);
    if (!answer) LOG_DEBUG("The query's cursor object is null");
    // An answer of another kind becomes null in the cast and so counts as a failed query.
    return {.obj = std::dynamic_pointer_cast<HostCursor>(answer)};
}

bool DBToolSystem::ExecSQL(const SqlStatement& sqlQuery) {
    const std::string sql = sqlQuery.AsOneText();
    LOG_DEBUG("ExecSQL::{}", sql);
    return objDb_ && kBridge.CallOptional<bool>("ExecSQL", objDb_, sql).value_or(true);
}

bool DBToolSystem::MoveToFirst(SqlInfo& info) {
    if (!info.obj) LOG_DEBUG("MoveToFirst obj is null");
    return info.obj && info.obj->moveToFirst();
}

bool DBToolSystem::MoveToNext(SqlInfo& info) {
    if (!info.obj) LOG_DEBUG("MoveToNext obj is null");
    return info.obj && info.obj->moveToNext();
}

std::string DBToolSystem::GetString(const SqlInfo& info, const std::string& key) {
    // Without a cursor the value reads as empty, the same as an empty text in the row.
    return info.obj ? info.obj->getString(info.obj->getColumnIndex(key)) : std::string();
}

int DBToolSystem::GetCount(const SqlInfo& info) {
    return info.obj ? info.obj->getCount() : 0;
}

}  // namespace pintu
