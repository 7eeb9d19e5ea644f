// The host's database class. Its files lie in the data folder, under their bare names.

#include "engine/core/Log.h"
#include "engine/storage/Sqlite.h"
#include "host/HostCursor.h"
#include "host/desktop/DesktopClasses.h"
#include "host/desktop/DesktopKit.h"

namespace pintu {
namespace {

constexpr char kClass[] = "com.talvex.common.DBInterfaceQuorl";

struct HostDatabase : HostObject {
    SqliteDatabase connection;
};

files::Path WorkingFile(const DesktopKit& kit, const files::Path& name) {
    return kit.options().dataFolder / name.filename();
}

/// The copy replaces an earlier one, so that an update of the app brings its rows along.
void CopyFromAsset(const DesktopKit& kit, const std::string& asset) {
    const auto packaged = kit.FindPackaged(asset);
    const auto bytes = packaged ? files::Read(*packaged) : std::nullopt;
    if (!bytes) return LOG_ERROR("The packaged database {} is missing", asset);
    SqliteDatabase::InstallCopy(*bytes, WorkingFile(kit, asset), asset);
}

SqliteQuery Prepare(const HostCall& call) {
    const auto* database = dynamic_cast<const HostDatabase*>(call.Arg<HostObjectPtr>(0).get());
    if (!database) call.Fail("argument 1 is no database");
    return database->connection.Query(call.Arg<std::string>(1));
}

HostObjectPtr ReadAll(SqliteQuery query) {
    HostCursor::Row columns;
    std::vector<HostCursor::Row> rows;
    while (query.Step()) {
        HostCursor::Row& row = rows.emplace_back();
        for (int column = 0; column < query.columnCount(); ++column) {
            if (rows.size() == 1) columns.push_back(query.ColumnName(column));
            row.push_back(query.Text(column));
        }
    }
    return std::make_shared<HostCursor>(std::move(columns), std::move(rows));
}

}  // namespace

void RegisterDatabase(DesktopKit& kit) {
    const auto lastOpened = std::make_shared<std::weak_ptr<HostDatabase>>();

    kit.Register(kClass, "CopyFromAsset",
                 [&kit](const HostCall& call) { CopyFromAsset(kit, call.Arg<std::string>(0)); });
    kit.Register(kClass, "OpenDB", [&kit, lastOpened](const HostCall& call) -> HostObjectPtr {
        const files::Path file = WorkingFile(kit, call.Arg<std::string>(0));
        const auto database = std::make_shared<HostDatabase>();
        if (SqliteDatabase::SetAsideIfDamaged(file)) database->connection.Open(file);
        *lastOpened = database;
        return database;
    });
    kit.Register(kClass, "CloseDB", [lastOpened](const HostCall&) {
        if (const auto database = lastOpened->lock()) database->connection.Close();
    });
    // Answers whether the statement was done, which a host may leave unsaid.
    kit.Register(kClass, "ExecSQL", [](const HostCall& call) {
        SqliteQuery statement = Prepare(call);
        while (statement.Step()) continue;
        return !statement.hasFailed();
    });
    kit.Register(kClass, "Query", [](const HostCall& call) { return ReadAll(Prepare(call)); });
}

}  // namespace pintu
