#pragma once

#include "app/db/DBToolBase.h"
#include "host/HostCall.h"

namespace pintu {

/// The back end that hands every statement, as one text, to the host kit's database bridge: that of Android and iOS.
class DBToolSystem : public DBToolBase {
public:
    static constexpr char JAVA_CLASS[] = "com.talvex.common.DBInterfaceQuorl";

    void CopyFromAsset(const std::string& dbfile) override;
    void OpenDB(const std::string& dbfile) override;
    void CloseDB() override;
    SqlInfo ExecuteQuery(const SqlStatement& sqlQuery, bool isStep = false) override;
    /// A host that does not answer whether the statement was done reports its own failures; the call counts as done.
    bool ExecSQL(const SqlStatement& sqlQuery) override;
    /// The host answers no cursor to a query that failed.
    bool HasFailed(const SqlInfo& info) override { return !info.obj; }
    bool MoveToFirst(SqlInfo& info) override;
    bool MoveToNext(SqlInfo& info) override;
    std::string GetString(const SqlInfo& info, const std::string& key) override;
    int GetCount(const SqlInfo& info) override;

private:
    /// The host's database; none while it is not open.
    HostObjectPtr objDb_;
};

}  // namespace pintu
