/*
 * Drives the favourites, history and dictionary tables through their shared instances, and the SQL
 * tool below them directly, each test once per back end. The tables work on files in the data
 * folder, which outlives a restart, so a second StartBare shows what was really stored. Tests that
 * tamper with a file do it while the game is stopped or before the table is first used, then check
 * both the rows and the error log. Some tests hold the database from a second connection to see
 * how a refused write is answered.
 */
#include "app/AppFolders.h"
#include "app/db/DBHistory.h"
#include "app/db/DBToolSqlite.h"
#include "app/db/DBToolSystem.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "games/word/DBLove.h"
#include "games/word/DBLoveWord.h"
#include "games/word/DBWord.h"
#include "support/BusyDatabase.h"
#include "support/GameTest.h"

namespace pintu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Gives id and title the same text and leaves the other fields at their defaults. The assignment
// runs from right to left: title takes the moved text and id is then copied from title.
DBWordItemInfo Row(std::string id) {
    DBWordItemInfo row;
    row.id = row.title = std::move(id);
    return row;
}

std::vector<std::string> Column(const DBBase::Rows& rows, std::string DBWordItemInfo::*field = &DBWordItemInfo::id) {
    std::vector<std::string> values;
    for (const DBWordItemInfo& row : rows) values.push_back(row.*field);
    return values;
}

/// Every test runs on the host's bridge (true) and on the direct back end.
class DatabaseTest : public GameTest, public testing::WithParamInterface<bool> {
protected:
    // The options are filled in before StartBare, so the game starts with the back end that the
    // parameter chose.
    void SetUp() override {
        options.edition = "word";
        options.flags = GetParam() ? Platform2::Android() : Platform2::Editor();
        StartBare();
    }
    // Picks the tool by the same parameter as SetUp, so a test that uses a tool of its own
    // exercises the back end that the game runs on.
    static std::unique_ptr<DBToolBase> MakeTool() {
        if (GetParam()) return std::make_unique<DBToolSystem>();
        return std::make_unique<DBToolSqlite>();
    }
    static files::Path PathOf(const char* name) { return AppFolders::main().data / name; }
    /// The levels of every place of the shipped content: the dictionary has a row for each, however many are taught.
    size_t TaughtCharacters() const {
        const files::Path lists = options.folders().content / "Packaged/GameRes/guanka";
        size_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(lists)) {
            // Other files in the folder are passed over, since their items would raise the count
            // above the number of dictionary rows.
            if (!entry.path().filename().string().starts_with("guanka_list_place")) continue;
            count += Json::Parse(files::Read(entry.path()).value_or(""), entry.path().string())["items"].items().size();
        }
        return count;
    }
};
INSTANTIATE_TEST_SUITE_P(BackEnds, DatabaseTest, testing::Bool(),
                         [](const auto& backEnd) { return backEnd.param ? "Host" : "Direct"; });

TEST_P(DatabaseTest, TheToolStoresAndFindsAnyTextUnchanged) {
    const auto tool = MakeTool();
    tool->OpenDB(PathOf("tool.db"));
    // Two columns with one type do not match, so no table may come of this call. The next one
    // gives a type for each column and succeeds.
    tool->CreateTable("t", {"id", "date"}, {"text"});
    EXPECT_FALSE(tool->IsExitTable("t"));
    tool->CreateTable("t", {"id", "date"}, {"text", "text"});
    EXPECT_TRUE(tool->IsExitTable("t"));

    // Each value would upset a statement that had text pasted into it: a quote ends the literal, a
    // question mark reads as a placeholder, and the third closes the statement and begins another.
    for (const std::string value : {"it's", "?", "x'); DROP TABLE t; --", "汉\n字", ""}) {
        tool->InsertInto("t", {value, "old"});
        tool->UpdateInto("t", {"date"}, {value + "?"}, "id", value);
        // Both conditions must hold for a row to be found. The date must differ from "old", so the
        // row appears only if the update reached it, and the id keeps the rows of earlier rounds
        // out.
        SqlInfo found = tool->SelectWhere("t", {"date"}, {"id", "date"}, {"=", "<>"}, {value, "old"}).value();
        ASSERT_TRUE(tool->MoveToFirst(found)) << value;
        EXPECT_EQ(tool->GetString(found, "date"), value + "?");
        EXPECT_EQ(tool->GetString(found, "nothing"), "");
        EXPECT_FALSE(tool->MoveToNext(found));
        // SQLite starts a finished statement over when it is stepped again, so the tool has to
        // remember that the end was reached.
        EXPECT_FALSE(tool->MoveToNext(found)) << "a finished result must not start again";
    }
    tool->Delete("t", {"id", "date"}, {"it's", "??"});
    EXPECT_EQ(tool->CountRows({"select * from t"}), 3);
    tool->DeleteContents("t");
    SqlInfo all = tool->ReadFullTable("t");
    EXPECT_FALSE(tool->MoveToFirst(all));
}

TEST_P(DatabaseTest, FavouritesAreStampedListedNewestFirstAndKept) {
    // The first number is midnight on 5 January 2026 in milliseconds. 300 days later is day 305 of
    // the year, which is 1 November.
    constexpr int64_t kFifthOfJanuary2026 = 1767571200000, kDay = 86400000;
    EXPECT_TRUE(DBLoveWord::main().DBEmpty());
    // The second row is one millisecond younger than the first, enough to settle their order
    // within the same day. The third repeats an id, and a repeated id is stored as a row of its
    // own.
    for (const auto& [id, offset] : {std::pair<const char*, int64_t>{"山", 0}, {"水", 1}, {"山", 300 * kDay}}) {
        Clock::main().SetLocalTimeMs(kFifthOfJanuary2026 + offset);
        DBLoveWord::main().AddItem(Row(id));
    }

    // Starting again makes the following reads depend on the file, not on what the first run held
    // in memory.
    StartBare();
    DBLoveWord& love = DBLoveWord::main();
    EXPECT_THAT(Column(love.GetAllItem().value()), ElementsAre("山", "水", "山"));
    // Two rows share 5 January, yet the day is listed once. Month and day carry no leading zeros.
    EXPECT_THAT(Column(love.GetAllDate(), &DBWordItemInfo::date), ElementsAre("2026.11.1", "2026.1.5"));
    EXPECT_THAT(Column(love.GetItemByDate("2026.1.5")), ElementsAre("水", "山"));
    // Deleting goes by id and takes both rows of 山, the one from January and the one from
    // November.
    love.DeleteItem(Row("山"));
    EXPECT_EQ(love.IsItemExistId("山"), false);
    EXPECT_EQ(love.GetItemById("山").id, "");
    EXPECT_TRUE(DBHistory::main().DBEmpty()) << "each table has a file of its own";

    DBLove::main().GetDB("Word");
    EXPECT_EQ(DBLove::main().IsItemExist(Row("水")), true);
    // GetDB switches the one DBLove object to another store. Clearing "pintu" must leave the rows
    // of "Word" alone, which the last line checks through DBLoveWord.
    DBLove::main().GetDB("pintu");
    DBLove::main().ClearDB();
    EXPECT_EQ(DBLove::main().IsItemExist(Row("水")), false);
    EXPECT_FALSE(love.DBEmpty());
}

TEST_P(DatabaseTest, TheDictionaryAnswersFromAFreshCopyOfTheShippedFile) {
    const size_t taught = TaughtCharacters();
    ASSERT_GT(taught, 0u);
    EXPECT_EQ(DBWord::main().GetItemById("歌").pinyin, "gē");
    EXPECT_EQ(DBWord::main().GetItemsOfWord("歌").at(0)->dbInfo.bihuaCount, "14");
    // The rows are expected to share one date, so asking for the first date brings back the full
    // dictionary.
    EXPECT_EQ(DBWord::main().GetItemsOfDate(DBWord::main().GetAllDate().at(0)->dbInfo.date).size(), taught);
    DBWord::main().AddItem(Row("100%"));
    // In an SQL LIKE pattern "%" matches any text and "_" any character. Search has to take both
    // literally, so "%" finds just the row added above and "_" finds nothing.
    EXPECT_THAT(Column(DBWord::main().Search("%")), ElementsAre("100%"));
    EXPECT_THAT(DBWord::main().Search("_"), IsEmpty());
    EXPECT_THAT(DBWord::main().Search(""), IsEmpty());

    // The count is back to the shipped one, so the added row "100%" is gone: a start does not
    // carry changes to the dictionary over.
    StartBare();
    EXPECT_EQ(DBWord::main().GetAllWord().size(), taught);
}

TEST_P(DatabaseTest, EachValueIsListedOnceAsNewAsItsNewestRow) {
    // Rows (a, 1), (b, 3), (a, 5), by value and time: a has the newest row, though b has a newer one than a's first.
    const auto fill = [](DBBase& table) {
        // Clearing first leaves the three rows below as the only ones. They are then written
        // through a separate direct connection, whichever back end is being tested, so their times
        // can be set by hand.
        table.ClearDB();
        DBToolSqlite tool;
        tool.OpenDB(PathOf(table.dbFileName.c_str()));
        for (const auto& [value, time] : {std::pair("a", "1"), {"b", "3"}, {"a", "5"}}) {
            // The column list travels inside the table name, so the insert names just these three
            // columns and the others stay unset.
            tool.InsertInto(table.TABLE_NAME + " (id, date, addtime)", {value, value, time});
        }
        tool.CloseDB();
    };
    const auto values = [](const DBWord::Items& items, std::string DBWordItemInfo::*field) {
        std::vector<std::string> found;
        for (const WordItemInfoPtr& item : items) found.push_back(item->dbInfo.*field);
        return found;
    };
    DBWord& dictionary = DBWord::main();
    fill(dictionary);
    // Ordered by newest row, a stands at 5 and b at 3, which gives a, b. Judging a by its first
    // row, at 1, would put b in front.
    EXPECT_THAT(values(dictionary.GetAllWord(), &DBWordItemInfo::id), ElementsAre("a", "b"));
    EXPECT_THAT(values(dictionary.GetAllDate(), &DBWordItemInfo::date), ElementsAre("a", "b"));
    fill(DBLoveWord::main());
    EXPECT_THAT(Column(DBLoveWord::main().GetAllDate(), &DBWordItemInfo::date), ElementsAre("a", "b"));
}

TEST_P(DatabaseTest, ADamagedFavouritesFileIsSetAside) {
    DBLoveWord::main().AddItem(Row("山"));
    const files::Path file = PathOf("LoveWord.db");
    // The game is stopped before the bytes are read and replaced, so it neither holds the file
    // open nor writes to it meanwhile.
    Stop();
    Bytes damaged = files::Read(file).value();
    damaged.replace(damaged.size() / 2, 64, 64, '\xff');  // The table's page; the header stays sound.
    files::WriteAtomically(file, damaged);

    StartBare();
    // The capture begins after the start, so the error it finds was logged when the table was
    // used, not while the game was starting.
    const LogCapture log;
    DBLoveWord::main().AddItem(Row("水"));
    EXPECT_THAT(log.text(Log::Level::Error), HasSubstr("LoveWord.db"));
    EXPECT_THAT(Column(DBLoveWord::main().GetAllItem().value()), ElementsAre("水"));
    // The name the file was moved to does not matter here. Some file in the folder must still hold
    // the damaged bytes exactly, so that nothing is thrown away.
    EXPECT_TRUE(std::ranges::any_of(files::List(file.parent_path()),
                                    [&](const files::Path& other) { return files::Read(other) == damaged; }));
}

TEST_P(DatabaseTest, ATableThatLacksAColumnIsSetAsideWithItsRowsAndANewOneBegun) {
    // Of the columns in the third table the second lacks only pronunciation, and that is enough to
    // set it aside. The third has an additional column, note, which does no harm.
    const struct Case {
        const char* table;
        bool isSetAside;
    } cases[] = {
        {"CREATE TABLE table_items (word text, date text)", true},
        {"CREATE TABLE table_items (id text, date text, addtime text)", true},
        {"CREATE TABLE table_items (id text, pronunciation text, date text, addtime text, note text)", false},
    };
    // Whichever file or table they are in now, the rows of every table in the data folder that were there before.
    const auto keptRows = [] {
        int kept = 0;
        for (const files::Path& file : files::List(PathOf(""))) {
            SqliteDatabase other;
            // Files that are not databases are skipped, and the others are opened for reading
            // only, so that counting changes nothing.
            if (file.extension() == ".json" || !other.Open(file, SqliteDatabase::Access::ReadOnly)) continue;
            for (SqliteQuery tables = other.Query("SELECT name FROM sqlite_master WHERE type = 'table'");
                 tables.Step();) {
                SqliteQuery rows = other.Query("SELECT * FROM " + tables.Text(0) + " WHERE date = 'before'");
                while (rows.Step()) ++kept;
            }
        }
        return kept;
    };
    for (const auto& [table, isSetAside] : cases) {
        SCOPED_TRACE(table);
        Stop();
        files::Remove(options.dataFolder);
        {
            // The inner block closes this connection before the game starts and opens the same
            // file.
            SqliteDatabase other;
            ASSERT_TRUE(other.Open(options.folders().data / "LoveWord.db"));
            other.Execute(table);
            // Only date is filled in, as it is the one column that all three tables have.
            other.Execute("INSERT INTO table_items (date) VALUES ('before')");
        }
        const LogCapture log;
        StartBare();
        EXPECT_TRUE(DBLoveWord::main().AddItem(Row("山")));
        EXPECT_EQ(DBLoveWord::main().IsItemExistId("山"), true);
        // A table set aside leaves the new one with 山 alone. A table that is kept has the old row
        // as well, which makes two.
        EXPECT_EQ(DBLoveWord::main().GetAllItem().value().size(), isSetAside ? 1u : 2u);
        // Exactly one also rules out that the old row was copied into the new table while the old
        // table stayed.
        EXPECT_EQ(keptRows(), 1) << "a row was lost";
        const std::string errors = log.text(Log::Level::Error);
        EXPECT_EQ(errors.find("table_items of LoveWord.db has no column") != std::string::npos, isSetAside) << errors;
    }
}

TEST_P(DatabaseTest, TheDictionaryIsReadWhereItShipsWhenTheDataFolderCannotTakeACopy) {
    const DBWordItemInfo sound = DBWord::main().GetItemById("歌");
    ASSERT_EQ(sound.pinyin, "gē");
    const files::Path packaged = AppFolders::main().packaged() / "GameRes/Word.db";
    const Bytes shipped = files::Read(packaged).value();
    // Two ways to make the copy impossible: a folder with something in it stands at the name of
    // the copy, or the data folder itself is a plain file.
    const std::function<void()> blocks[] = {
        [&] { files::CreateFolders(options.folders().data / "Word.db/in the way"); },
        [&] { options.dataFolder = folder.Write("a file", ""); },
    };
    for (const auto& block : blocks) {
        Stop();
        // The second block points dataFolder at a file, so each round first sets the path back and
        // empties it.
        options.dataFolder = folder.path() / "data";
        files::Remove(options.dataFolder);
        block();
        const LogCapture log;
        StartBare();
        const DBWordItemInfo row = DBWord::main().GetItemById("歌");
        for (auto field : {&DBWordItemInfo::pinyin, &DBWordItemInfo::bushou, &DBWordItemInfo::wubi,
                           &DBWordItemInfo::fanti, &DBWordItemInfo::bihuaCount})
            EXPECT_EQ(row.*field, sound.*field);
        EXPECT_THAT(log.text(Log::Level::Error), HasSubstr("Word.db is read in place of a copy"));
        // Without a copy there is nowhere to write, so adding must report failure. The comparison
        // after the loop confirms that the shipped file kept its bytes.
        EXPECT_FALSE(DBWord::main().AddItem(Row("x")));
    }
    EXPECT_EQ(files::Read(packaged), shipped);
}

TEST_P(DatabaseTest, ChangesBesideTheFrameLoopAreAnsweredAtOnceAndMadeInTheirOrder) {
    DBLoveWord& love = DBLoveWord::main();
    love.AddItem(Row("山"));
    std::vector<std::pair<std::string, bool>> heard;
    const auto hear = [&heard](std::string what) {
        return [&heard, what](bool isMade) { heard.emplace_back(what, isMade); };
    };
    const Tracked owner;
    // Starting from 山, the six changes give 水 and 山, then 水, then nothing, then 歌, then 歌 and 山,
    // and at last 山. Another order would end differently; clearing last, for instance, would leave
    // nothing.
    love.AddBeside(Row("水"), owner, hear("add 水"));
    love.DeleteBeside("山", owner, hear("delete 山"));
    love.ClearBeside(owner, hear("clear"));
    love.AddBeside(Row("歌"), owner, hear("add 歌"));
    love.AddBeside(Row("山"), owner, hear("add 山"));
    love.DeleteBeside("歌", owner, hear("delete 歌"));
    const auto ids = [&love] {
        std::vector<std::string> found;
        // The rows are copied into a local first, because a loop straight over value() could refer
        // into a temporary result that is already destroyed.
        const DBBase::Rows rows = love.GetAllItem().value();
        for (const DBWordItemInfo& row : rows) found.push_back(row.id);
        return found;
    };
    const std::vector<std::string> expected{"山"};
    // Before any of them is made, and after all.
    for (const bool isMade : {false, true}) {
        // The first round runs before any frame, so the answers must already reckon with the
        // waiting changes. The wait at its end lets them be made, and the second round must find
        // the same.
        SCOPED_TRACE(isMade);
        EXPECT_EQ(ids(), expected);
        EXPECT_EQ(love.IsItemExistId("山"), true);
        EXPECT_EQ(love.IsItemExistId("水"), false);
        EXPECT_EQ(love.IsItemExistId("歌"), false);
        EXPECT_FALSE(love.DBEmpty());
        game->Wait(0.1);
    }
    const std::vector<std::pair<std::string, bool>> inOrder{{"add 水", true}, {"delete 山", true}, {"clear", true},
                                                            {"add 歌", true}, {"add 山", true},    {"delete 歌", true}};
    EXPECT_EQ(heard, inOrder);
}

TEST_P(DatabaseTest, AChangeBesideTheFrameLoopThatCannotBeMadeIsHeardOfAndNoLongerCounted) {
    DBLoveWord& love = DBLoveWord::main();
    // An optional tells a callback that never came, which leaves it empty, from one that reported
    // failure.
    std::optional<bool> heard;
    const Tracked owner;
    {
        const BusyDatabase other(PathOf("LoveWord.db"), BusyDatabase::Hold::Write);
        love.AddBeside(Row("水"), owner, [&heard](bool isMade) { heard = isMade; });
        // The waiting add counts as done until it is tried. Once it has failed, the lookups below
        // must no longer include it.
        EXPECT_EQ(love.IsItemExistId("水"), true);
        game->Wait(0.1);
    }
    EXPECT_EQ(heard, false);
    EXPECT_EQ(love.IsItemExistId("水"), false);
    EXPECT_TRUE(love.GetAllItem().value().empty());
}

TEST_P(DatabaseTest, ANameTakenByAFolderIsSetAsideAsADamagedFileIs) {
    files::CreateFolders(PathOf("LoveWord.db") / "of another program");
    const LogCapture log;
    EXPECT_TRUE(DBLoveWord::main().AddItem(Row("山")));
    EXPECT_EQ(DBLoveWord::main().GetAllItem().value().size(), 1u);
    // The folder is moved with its contents, and a fresh file takes over the name.
    EXPECT_TRUE(files::IsFolder(PathOf("LoveWord.db.damaged") / "of another program"));
    EXPECT_THAT(log.text(Log::Level::Error), HasSubstr("LoveWord.db is no file"));
}

TEST_P(DatabaseTest, AWriteWaitsOutAnotherWriterAndOneThatStaysLockedIsNotReportedDone) {
    const files::Path file = PathOf("LoveWord.db");
    DBLoveWord& love = DBLoveWord::main();
    DBLove::main().GetDB("Word");
    const LogCapture log;
    {
        // The other writer lets go after 300 milliseconds. AddItem has to wait that long and
        // succeed, and the delay is not logged as an error.
        BusyDatabase other(file);
        other.EndAfter(std::chrono::milliseconds(300));
        EXPECT_TRUE(love.AddItem(Row("山")));
    }
    EXPECT_EQ(log.text(Log::Level::Error), "");

    {
        // This lock lasts until the block ends, so waiting does not help. Both writes must return
        // false, and 山 must survive the clear that was refused.
        const BusyDatabase other(file);
        EXPECT_FALSE(love.AddItem(Row("水")));
        EXPECT_FALSE(DBLove::main().ClearDB());
    }
    EXPECT_THAT(log.text(Log::Level::Error), HasSubstr("LoveWord.db failed: database is locked"));
    EXPECT_THAT(Column(love.GetAllItem().value()), ElementsAre("山"));
}

}  // namespace
}  // namespace pintu
