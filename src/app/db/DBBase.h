#pragma once

#include "app/db/DBToolBase.h"
#include "app/db/DBWordItemInfo.h"

namespace pintu {

/// A table of text columns in a database file of its own, with the queries that all tables share. On Android and iOS
/// the file stays open; elsewhere it is open only for the length of one operation.
class DBBase {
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

    bool DBEmpty();
    bool IsItemExistId(const std::string& id);
    bool IsItemExist(const DBWordItemInfo& info) { return IsItemExistId(info.id); }
    /// An empty record when there is no such row.
    DBWordItemInfo GetItemById(const std::string& id);

    // All of these list the newest first.

    Rows GetAllItem();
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
    bool InsertStamped(DBToolBase::Texts values);
    /// The rows of a query, read through ReadInfo.
    Rows Select(const SqlStatement& query);
    Rows SelectEqual(const std::string& column, const std::string& value);
    /// The different values of one column, each in that field of a record, the one with the newest row first.
    Rows SelectDistinct(const std::string& column, std::string DBWordItemInfo::*field);

private:
    class Opened;

    void CreateDb();
    void CreateTable();
    void CopyDbFileFromResource() const;

    const DBToolBase::Texts item_col_;
    const bool isNeedCopyFromAsset_;
    std::unique_ptr<DBToolBase> dbTool_;
};

}  // namespace pintu
