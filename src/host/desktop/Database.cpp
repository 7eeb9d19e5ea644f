// The host's database class. Its files lie in the data folder, under their bare names.

#include <map>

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

/// The packaged files that are read in place of a copy, by the name of the copy.
using InPlace = std::map<files::Path, files::Path>;

/// The copy replaces an earlier one, so that an update of the app brings its rows along. Where the data folder cannot
/// take it (a read-only or full disk, a folder in the way), the packaged file is read in its place.
void CopyFromAsset(const DesktopKit& kit, const std::string& asset, InPlace& inPlace) {
    const files::Path copy = WorkingFile(kit, asset);
    inPlace.erase(copy);
    const auto packaged = kit.FindPackaged(asset);
    const auto bytes = packaged ? files::Read(*packaged) : std::nullopt;
    if (!bytes) return LOG_ERROR("The packaged database {} is missing", asset);
    if (SqliteDatabase::InstallCopy(*bytes, copy, asset) != SqliteDatabase::Installed::NotWritten) return;
    LOG_ERROR("{} is read in place of a copy", packaged->string());
    inPlace[copy] = *packaged;
}

SqliteQuery Prepare(const HostCall& call) {
    const auto* database = dynamic_cast<const HostDatabase*>(call.Arg<HostObjectPtr>(0).get());
    if (!database) call.Fail("argument 1 is no database");
    return database->connection.Query(call.Arg<std::string>(1));
}

/// No cursor for a query that failed: its rows would not be all that is stored.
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
    if (query.hasFailed()) return nullptr;
    return std::make_shared<HostCursor>(std::move(columns), std::move(rows));
}

}  // namespace

void RegisterDatabase(DesktopKit& kit) {
    const auto lastOpened = std::make_shared<std::weak_ptr<HostDatabase>>();
    const auto inPlace = std::make_shared<InPlace>();

    kit.Register(kClass, "CopyFromAsset",
                 [&kit, inPlace](const HostCall& call) { CopyFromAsset(kit, call.Arg<std::string>(0), *inPlace); });
    kit.Register(kClass, "OpenDB", [&kit, lastOpened, inPlace](const HostCall& call) -> HostObjectPtr {
        const files::Path file = WorkingFile(kit, call.Arg<std::string>(0));
        const auto database = std::make_shared<HostDatabase>();
        if (const auto packaged = inPlace->find(file); packaged != inPlace->end()) {
            database->connection.Open(packaged->second, SqliteDatabase::Access::ReadOnly);
        } else if (SqliteDatabase::SetAsideIfDamaged(file)) {
            database->connection.Open(file);
        }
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
