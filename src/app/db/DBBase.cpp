#include "app/db/DBBase.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "app/AppFolders.h"
#include "app/Common.h"
#include "app/FileUtil.h"
#include "app/PackFolders.h"
#include "app/db/DBToolSqlite.h"
#include "app/db/DBToolSystem.h"
#include "engine/core/Log.h"
#include "engine/storage/DiskWriter.h"
#include "engine/time/Clock.h"

namespace pintu {
namespace {

// Time stamps have 14 digits for centuries to come, so their order as text is their order in time.
constexpr char kNewestFirst[] = " order by addtime desc";

bool UsesHostBridge() {
    return Common::isAndroid() || Common::isiOS();
}

std::string Today() {
    using namespace std::chrono;
    const year_month_day day(floor<days>(sys_time<milliseconds>(milliseconds(Clock::main().localTimeMs()))));
    return fmt::format("{}.{}.{}", int(day.year()), unsigned(day.month()), unsigned(day.day()));
}

}  // namespace

/// Holds the file open for one operation, where it is not open all the time.
class DBBase::Opened {
public:
    explicit Opened(DBBase& table) : tool_(*table.dbTool_) {
        // The host keeps its file open, and so keeps a file that could not be opened, as on a disk without room for
        // it, closed: until the table is ready, each operation asks again.
        if (UsesHostBridge() && !table.isTableReady_) tool_.OpenDB(table.dbFilePath());
        if (!UsesHostBridge() && table.packagedFile_.empty()) tool_.OpenDB(table.dbFilePath());
        if (!UsesHostBridge() && !table.packagedFile_.empty()) tool_.OpenReadOnly(table.packagedFile_);
        if (!table.isTableReady_) table.PrepareTable(tool_);
    }
    ~Opened() {
        if (!UsesHostBridge()) tool_.CloseDB();
    }
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;

    DBToolBase* operator->() const { return &tool_; }
    DBToolBase& tool() const { return tool_; }

private:
    DBToolBase& tool_;
};

DBBase::DBBase(std::string tableName, std::string fileName, DBToolBase::Texts columns, bool isNeedCopyFromAsset)
    : TABLE_NAME(std::move(tableName)),
      dbFileName(std::move(fileName)),
      item_col_(std::move(columns)),
      isNeedCopyFromAsset_(isNeedCopyFromAsset) {}

std::string DBBase::getDateDisplay(const std::string& date) {
    const size_t dot = date.find('.');
    return dot == std::string::npos ? date : date.substr(dot + 1);
}

void DBBase::Init() {
    CreateDb();
    const Opened prepared(*this);
}

std::string DBBase::dbFilePath() const {
    // Not the cache folder: that may be emptied at any time, and the favourites would go with it.
    const std::string path = AppFolders::main().data / dbFileName;
    LOG_DEBUG("appDBPath={}", path);
    return Common::isAndroid() ? dbFileName : path;
}

void DBBase::CreateDb() {
    if (UsesHostBridge()) {
        dbTool_ = std::make_unique<DBToolSystem>();
    } else {
        dbTool_ = std::make_unique<DBToolSqlite>();
    }
    if (isNeedCopyFromAsset_ && Common::isAndroid()) {
        dbTool_->CopyFromAsset(std::string(Common::GAME_RES_DIR) + "/" + dbFilePath());
    } else if (isNeedCopyFromAsset_) {
        CopyDbFileFromResource();
    }
    if (UsesHostBridge()) dbTool_->OpenDB(dbFilePath());
}

void DBBase::PrepareTable(DBToolBase& tool) {
    std::optional<DBToolBase::Texts> columns = tool.ColumnsOf(TABLE_NAME);
    if (!columns) return;
    const auto missing = std::ranges::find_if(
        item_col_, [&](const std::string& column) { return std::ranges::find(*columns, column) == columns->end(); });
    if (!columns->empty() && missing != item_col_.end()) {
        // Every statement on it would fail, at every start: as with a damaged file, its rows are kept aside. A copy
        // of a shipped file would only come back so with the next copy, and the package is not ours to change.
        LOG_ERROR("The table {} of {} has no column {}", TABLE_NAME, dbFileName, *missing);
        if (isNeedCopyFromAsset_ || !tool.SetAside(dbFilePath(), TABLE_NAME)) return;
        columns->clear();
    }
    // A table of the player's own is made with the first change, beside the frame loop: making it is a write, and so
    // waits for the disk. Until then it reads as empty.
    if (columns->empty() && !isNeedCopyFromAsset_) isTableMissing_ = true;
    if (columns->empty() && isNeedCopyFromAsset_ && !CreateTable(tool)) return;
    isTableReady_ = true;
}

bool DBBase::CreateTable(DBToolBase& tool) {
    if (!tool.CreateTable(TABLE_NAME, item_col_, DBToolBase::Texts(item_col_.size(), "text"))) return false;
    isTableMissing_ = false;
    return true;
}

std::string DBBase::CreateIfMissing() const {
    return fmt::format("CREATE TABLE IF NOT EXISTS {} ({} text)", TABLE_NAME, fmt::join(item_col_, " text, "));
}

void DBBase::CopyDbFileFromResource() {
    const std::string source = PackFolders::rootPathGameRes() + "/" + dbFileName;
    const auto bytes = FileUtil::ReadDataAsset(source);
    if (!bytes) return LOG_ERROR("The packaged database {} is missing", source);
    if (SqliteDatabase::InstallCopy(*bytes, dbFilePath(), source) != SqliteDatabase::Installed::NotWritten) return;
    // A read-only or full disk, or a folder in the way: the shipped rows are still there to be read.
    packagedFile_ = FileUtil::FileOfAsset(source);
    if (!packagedFile_.empty()) LOG_ERROR("{} is read in place of a copy", packagedFile_);
}

bool DBBase::DBEmpty() {
    if (!pending_.empty()) return GetAllItem().value_or(Rows()).empty();
    const Opened db(*this);
    if (isTableMissing_) return true;
    SqlInfo rows = db->ExecuteQuery({"select id from " + TABLE_NAME + kNewestFirst});
    return !db->MoveToNext(rows);
}

bool DBBase::ClearDB() {
    const Opened db(*this);
    return (!isTableMissing_ || CreateTable(db.tool())) && db->DeleteContents(TABLE_NAME);
}

bool DBBase::DeleteItemId(const std::string& id) {
    const Opened db(*this);
    return (!isTableMissing_ || CreateTable(db.tool())) && db->Delete(TABLE_NAME, {KEY_id}, {id});
}

void DBBase::ClearBeside(Owner owner, Done done) {
    ChangeBeside(
        {Pending::Kind::Clear, {}},
        [](DBToolBase& tool, const std::string& table) { return tool.DeleteContents(table); }, std::move(owner),
        std::move(done));
}

void DBBase::DeleteBeside(const std::string& id, Owner owner, Done done) {
    ChangeBeside(
        {Pending::Kind::Delete, id},
        [id](DBToolBase& tool, const std::string& table) { return tool.Delete(table, {KEY_id}, {id}); },
        std::move(owner), std::move(done));
}

void DBBase::InsertBeside(DBToolBase::Texts values, Owner owner, Done done) {
    const std::string id = values.empty() ? std::string() : values.front();
    // The columns are named because a shipped table may have more of them.
    const std::string into = fmt::format("{} ({})", TABLE_NAME, fmt::join(item_col_, ", "));
    ChangeBeside(
        {Pending::Kind::Insert, id},
        [into, values = std::move(values)](DBToolBase& tool, const std::string&) {
            return tool.InsertInto(into, values);
        },
        std::move(owner), std::move(done));
}

void DBBase::ChangeBeside(Pending pending, std::function<bool(DBToolBase&, const std::string& table)> change,
                          Owner owner, Done done) {
    // A file or table that is not there yet is made first, as every operation on this thread does.
    if (!isTableReady_) {
        const Opened prepared(*this);
    }
    pending_.push_back(std::move(pending));
    // The writer's own connection, to the host's file where the host keeps it: the host is asked on the main thread
    // alone, and this connection never waits for one that the main thread is using.
    const std::string file = packagedFile_.empty() ? (AppFolders::main().data / dbFileName).string() : std::string();
    const std::string create = isTableMissing_ ? CreateIfMissing() : std::string();
    DiskWriter::main().Write(
        *this,
        [file, create, table = TABLE_NAME, change = std::move(change)] {
            if (file.empty()) return false;
            DBToolSqlite tool;
            tool.OpenDB(file);
            const bool isDone = (create.empty() || tool.ExecSQL({create})) && change(tool, table);
            tool.CloseDB();
            return isDone;
        },
        [this, create, owner = std::move(owner), done = std::move(done)](bool isDone) {
            if (isDone && !create.empty()) isTableMissing_ = false;
            pending_.pop_front();
            if (owner.isAlive() && done) done(isDone);
        });
}

void DBBase::CountPending(Rows& rows) const {
    for (const Pending& change : pending_) {
        if (change.kind == Pending::Kind::Clear) rows.clear();
        if (change.kind == Pending::Kind::Delete)
            std::erase_if(rows, [&](const auto& row) { return row.id == change.id; });
        if (change.kind == Pending::Kind::Insert) rows.emplace(rows.begin())->id = change.id;
    }
}

std::optional<bool> DBBase::PendingHas(const std::string& id) const {
    for (auto change = pending_.rbegin(); change != pending_.rend(); ++change) {
        if (change->kind == Pending::Kind::Clear) return false;
        if (change->id == id) return change->kind == Pending::Kind::Insert;
    }
    return std::nullopt;
}

std::optional<bool> DBBase::IsItemExistId(const std::string& id) {
    if (const std::optional<bool> pending = PendingHas(id)) return pending;
    const Opened db(*this);
    if (isTableMissing_) return false;
    const std::optional<int> count = db->CountRows({"select * from " + TABLE_NAME + " where id = ?", {id}});
    if (!count) return std::nullopt;
    if (*count > 0) LOG_DEBUG("IsItemExist count={}", *count);
    return *count > 0;
}

DBWordItemInfo DBBase::GetItemById(const std::string& id) {
    const SqlStatement query{"select * from " + TABLE_NAME + " where id = ?", {id}};
    LOG_DEBUG("GetItemById strsql={}", query.AsOneText());
    const Rows rows = Select(query);
    if (!rows.empty()) return rows.front();
    LOG_DEBUG("GetItemById fail={}", query.AsOneText());
    return {};
}

std::optional<DBBase::Rows> DBBase::GetAllItem() {
    LOG_DEBUG("GetAllItem start read");
    std::optional<Rows> rows = Read({"select  * from " + TABLE_NAME + kNewestFirst});
    if (rows) CountPending(*rows);
    LOG_DEBUG("GetAllItem:{}", rows ? rows->size() : 0);
    return rows;
}

DBBase::Rows DBBase::GetAllDate() {
    return SelectDistinct(KEY_date, &DBWordItemInfo::date);
}

bool DBBase::Insert(const DBToolBase::Texts& values) {
    const Opened db(*this);
    if (isTableMissing_ && !CreateTable(db.tool())) return false;
    // The columns are named because a shipped table may have more of them.
    return db->InsertInto(fmt::format("{} ({})", TABLE_NAME, fmt::join(item_col_, ", ")), values);
}

DBToolBase::Texts DBBase::Stamped(DBToolBase::Texts values) {
    LOG_DEBUG("date:{}", Today());
    values.push_back(Today());
    values.push_back(std::to_string(Common::GetCurrentTimeMs()));
    return values;
}

std::optional<DBBase::Rows> DBBase::Read(const SqlStatement& query) {
    const Opened db(*this);
    Rows records;
    if (isTableMissing_) return records;
    SqlInfo rows = db->ExecuteQuery(query);
    while (db->MoveToNext(rows)) ReadInfo(records.emplace_back(), rows);
    if (db->HasFailed(rows)) return std::nullopt;
    return records;
}

DBBase::Rows DBBase::SelectEqual(const std::string& column, const std::string& value) {
    return Select({"select * from " + TABLE_NAME + " where " + column + " = ?" + kNewestFirst, {value}});
}

DBBase::Rows DBBase::SelectDistinct(const std::string& column, std::string DBWordItemInfo::*field) {
    const Opened db(*this);
    Rows records;
    if (isTableMissing_) return records;
    // Each value is as new as its newest row. DISTINCT would order by the time of any one of its rows.
    SqlInfo rows = db->ExecuteQuery(
        {"select " + column + " from " + TABLE_NAME + " group by " + column + " order by max(addtime) desc"});
    while (db->MoveToNext(rows)) records.emplace_back().*field = db->GetString(rows, column);
    return records;
}

}  // namespace pintu
