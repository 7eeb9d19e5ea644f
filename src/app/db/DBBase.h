#pragma once

#include <deque>
#include <functional>

#include "app/db/DBToolBase.h"
#include "app/db/DBWordItemInfo.h"
#include "engine/core/Handle.h"

namespace pintu {

/// A table of text columns in a database file of its own, with the queries that all tables share. On Android and iOS
/// the file stays open; elsewhere it is open only for the length of one operation. Changes that a player makes go on
/// beside the frame loop, on a connection of their own (`ChangeBeside`).
class DBBase : public Tracked {
public:
    using Rows = std::vector<DBWordItemInfo>;

    static constexpr char KEY_id[] = "id";
    static constexpr char KEY_title[] = "title";
    static constexpr char KEY_date[] = "date";
    static constexpr char KEY_addtime[] = "addtime";
    static constexpr char KEY_pinyin[] = "pronunciation";

    /// The month and day of a date stamp.
    static std::string getDateDisplay(const std::string& date);

    virtual ~DBBase() = default;

    /// Brings the file and the table into being. Every other operation needs it done.
    void Init();
    void OnFirstUse() { Init(); }

    /// The bare name on Android, where the host places the file.
    std::string dbFilePath() const;

    // Each change answers whether it was done; one that was not has logged an error.

    virtual bool AddItem(const DBWordItemInfo& info) = 0;
    bool ClearDB();
    bool DeleteItemId(const std::string& id);
    bool DeleteItem(const DBWordItemInfo& info) { return DeleteItemId(info.id); }

    /// Hears on the main thread whether a change beside the frame loop was made.
    using Done = std::function<void(bool)>;
    // The same changes beside the frame loop (`DiskWriter`), after those given before, so that no frame waits for the
    // disk. Until a change is made, every answer below already counts it; `done` comes unless its owner is gone.

    void ClearBeside(Owner owner, Done done);
    void DeleteBeside(const std::string& id, Owner owner, Done done);

    /// A table that cannot be read counts as empty here: what a player sees is read by `GetAllItem`.
    bool DBEmpty();
    /// None when the table could not be read, as while another program holds the whole file.
    std::optional<bool> IsItemExistId(const std::string& id);
    std::optional<bool> IsItemExist(const DBWordItemInfo& info) { return IsItemExistId(info.id); }
    /// An empty record when there is no such row.
    DBWordItemInfo GetItemById(const std::string& id);

    // All of these list the newest first.

    /// None when the table could not be read: that is not an empty table.
    std::optional<Rows> GetAllItem();
    /// Each day once, in records that hold nothing else.
    Rows GetAllDate();
    Rows GetItemByDate(const std::string& date) { return SelectEqual(KEY_date, date); }

    const std::string TABLE_NAME;
    const std::string dbFileName;

protected:
    DBBase(std::string tableName, std::string fileName, DBToolBase::Texts columns, bool isNeedCopyFromAsset);

    /// Fills the record from the current row of a result.
    virtual void ReadInfo(DBWordItemInfo& info, const SqlInfo& infosql) = 0;
    std::string GetString(const SqlInfo& infosql, const std::string& key) { return dbTool_->GetString(infosql, key); }

    /// Stores one value for each of the table's own columns, in their order.
    bool Insert(const DBToolBase::Texts& values);
    /// The same, with the day and the time of this moment for the last two columns.
    bool InsertStamped(DBToolBase::Texts values) { return Insert(Stamped(std::move(values))); }
    /// The values with the day and the time of this moment.
    static DBToolBase::Texts Stamped(DBToolBase::Texts values);
    /// Stores the row beside the frame loop, as `ClearBeside` does; its first value is the id.
    void InsertBeside(DBToolBase::Texts values, Owner owner, Done done);
    /// The rows of a query, read through ReadInfo; none when they could not be read.
    std::optional<Rows> Read(const SqlStatement& query);
    /// The same, with no rows for those that could not be read.
    Rows Select(const SqlStatement& query) { return Read(query).value_or(Rows()); }
    Rows SelectEqual(const std::string& column, const std::string& value);
    /// The different values of one column, each in that field of a record, the one with the newest row first.
    Rows SelectDistinct(const std::string& column, std::string DBWordItemInfo::*field);

private:
    class Opened;
    /// A change given to the writer and not yet heard of as made or failed.
    struct Pending {
        enum class Kind { Insert, Delete, Clear } kind;
        std::string id;
    };

    /// `change` runs beside the frame loop, on a connection of its own to the table's file.
    void ChangeBeside(Pending pending, std::function<bool(DBToolBase&, const std::string& table)> change, Owner owner,
                      Done done);
    /// What is stored, as it will be once the changes under way are made.
    void CountPending(Rows& rows) const;
    /// True or false where a change under way settles it.
    std::optional<bool> PendingHas(const std::string& id) const;

    void CreateDb();
    /// Creates the table when it is missing, and begins a new file or table in place of one of the player's own that
    /// lacks a column. Until that has been done, each operation tries again first.
    void PrepareTable(DBToolBase& tool);
    bool CreateTable(DBToolBase& tool);
    /// The statement that makes the table, unless it is there.
    std::string CreateIfMissing() const;
    void CopyDbFileFromResource();

    const DBToolBase::Texts item_col_;
    const bool isNeedCopyFromAsset_;
    std::unique_ptr<DBToolBase> dbTool_;
    bool isTableReady_ = false;
    /// The table has yet to be made, by the first change.
    bool isTableMissing_ = false;
    std::deque<Pending> pending_;
    /// Where the data folder could not take a copy of a shipped file, the packaged one is read in its place.
    std::string packagedFile_;
};

}  // namespace pintu
