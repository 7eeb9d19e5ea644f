/*
 * Runs the word edition while a second holder keeps one of its databases busy, and checks what the
 * player sees and how long the game stands still. A test brings the game to a state, takes the
 * hold for the length of a block, acts, and compares the waiting counted meanwhile with the
 * allowance. The hold ends with its object, so the blocks decide which reads and writes meet a
 * held file.
 */
#include "app/AppFolders.h"
#include "engine/storage/SqliteWaits.h"
#include "games/word/DBLoveWord.h"
#include "games/word/UIGameWinWord.h"
#include "screens/home/UIHomeCenterBar.h"
#include "screens/love/UILoveController.h"
#include "support/BusyDatabase.h"
#include "support/GameTest.h"
#include "support/Strokes.h"

namespace pintu {
namespace {

using Hold = BusyDatabase::Hold;

constexpr char kAdd[] = "Add favourite";
constexpr char kRemove[] = "Remove favourite";
constexpr char kLookAgain[] = "Favourite: try again";

/// The word edition while another program holds one of its databases.
class HeldFileTest : public GameTest {
protected:
    HeldFileTest() { options.edition = "word"; }

    static files::Path FileOf(const char* name) { return AppFolders::main().data / name; }
    // Null where the case wants no hold, so the caller's block runs the same way with a free file.
    static std::unique_ptr<BusyDatabase> HoldIf(std::optional<Hold> hold) {
        return hold ? std::make_unique<BusyDatabase>(FileOf("LoveWord.db"), *hold) : nullptr;
    }
    /// Does it, and answers how long statements waited for a held file meanwhile, by the count of the waits.
    template <class Action>
    static int64_t WaitedFor(Action action) {
        // The counter runs on for the whole process, so only the difference belongs to the action.
        const int64_t before = SqliteWaits::main().waitedMs();
        action();
        return SqliteWaits::main().waitedMs() - before;
    }
    // Only the id is filled in, so whatever else the list shows of the character has to come from
    // the dictionary.
    static DBWordItemInfo Favourite(const std::string& id) {
        DBWordItemInfo row;
        row.id = id;
        return row;
    }

public:
    // The steps of the cases below; each start is on a fresh profile.

    void OpenFavourites() {
        Driver::Find<UIHomeCenterBar>()->OnClickBtnAddLove();
        game->Wait(1);
    }

    /// A run that has yet to read the dictionary, whose copy an earlier run made.
    void StartWithoutLevel() {
        files::Remove(options.dataFolder);
        // This first run opens a level only to get the dictionary copied into the data folder,
        // where the test can hold it. The second start keeps the folder, but has not read the copy
        // yet.
        StartBare();
        OpenALevel();
        StartBare();
    }
    void OpenALevel() { strokes::Open(*game, 0, 0); }
    void Win() { strokes::Solve(*game); }
    void OpenAndWin() {
        OpenALevel();
        Win();
    }
    void StartAtALevel() {
        files::Remove(options.dataFolder);
        StartBare();
        OpenALevel();
    }
    void StartAtTheWin() {
        StartAtALevel();
        Win();
    }
    void TapFavourite() {
        game->Tap("btnAddLove");
        game->Wait(0.5);
    }
    /// The dictionary's copy too is there from an earlier run.
    void StartAtHomeWithFavourites() {
        files::Remove(options.dataFolder);
        StartAtHome();
        for (const char* character : {"山", "水", "歌"}) DBLoveWord::main().AddItem(Favourite(character));
        OpenFavourites();
        // Starts again on the same folder, so that the action under test is the first of its run
        // to open the list.
        StartAtHome();
    }
};

// The button acts on its label, not on what is stored at the moment of the tap. In "Add never
// removes" the row is added behind its back; the tap on Add leaves the row in place and the label
// becomes Remove. A plain toggle would have deleted it. Where a write fails, the label changes at
// once and goes back afterwards.
TEST_F(HeldFileTest, TheFavouriteButtonDoesWhatItSaysAndLooksAgainWhereItCouldNotRead) {
    // A change made directly in the database between the win and the tap, which the button does
    // not learn of.
    enum Elsewhere { Nothing, Added, Removed };
    const struct Case {
        const char* what;
        bool isStored;
        std::optional<Hold> atWin;
        Elsewhere meanwhile;
        std::optional<Hold> atTap;
        /// The button at the win, at once after the tap, and once the disk is done.
        const char *shown, *atOnce, *afterTap;
        bool isStoredAfter;
    } cases[] = {
        {"unread, and still held", true, Hold::WholeFile, Nothing, Hold::WholeFile, kLookAgain, kLookAgain, kLookAgain,
         true},
        {"unread, then free: a tap only looks", true, Hold::WholeFile, Nothing, {}, kLookAgain, kRemove, kRemove, true},
        {"unread, then free, not stored", false, Hold::WholeFile, Nothing, {}, kLookAgain, kAdd, kAdd, false},
        {"Add never removes", false, {}, Added, {}, kAdd, kRemove, kRemove, true},
        {"Remove never adds", true, {}, Removed, {}, kRemove, kAdd, kAdd, false},
        {"a write that cannot be made", false, {}, Nothing, Hold::Write, kAdd, kRemove, kAdd, false},
        {"a removal that cannot be made", true, {}, Nothing, Hold::Write, kRemove, kAdd, kRemove, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        files::Remove(options.dataFolder);
        StartBare();
        strokes::Open(*game, 0, 0);
        const DBWordItemInfo row = Favourite(strokes::Board().infoGuankaItem->id);
        // The row has to be there before the win, since the popup picks its label then.
        if (test.isStored) DBLoveWord::main().AddItem(row);
        {
            const auto other = HoldIf(test.atWin);
            EXPECT_LE(WaitedFor([&] { strokes::Solve(*game); }), SqliteWaits::kAllowanceMs);
            EXPECT_EQ(Driver::TextOf("btnAddLove"), test.shown);
        }
        game->Wait(0.1);
        if (test.meanwhile == Added) DBLoveWord::main().AddItem(row);
        if (test.meanwhile == Removed) DBLoveWord::main().DeleteItem(row);
        {
            const auto other = HoldIf(test.atTap);
            // The short wait is measured along with the tap, so that waiting done just after the
            // tap counts too.
            EXPECT_LE(WaitedFor([&] {
                          game->Tap("btnAddLove");
                          EXPECT_EQ(Driver::TextOf("btnAddLove"), test.atOnce);
                          game->Wait(0.1);
                      }),
                      SqliteWaits::kAllowanceMs);
            EXPECT_EQ(Driver::TextOf("btnAddLove"), test.afterTap);
        }
        // Read after the hold has ended; within the block the check itself would meet the held
        // file.
        EXPECT_EQ(DBLoveWord::main().IsItemExist(row), test.isStoredAfter);
    }
}

TEST_F(HeldFileTest, AListThatCannotBeReadIsNotShownAsEmptyAndOffersNothingToDelete) {
    StartAtHome();
    for (const char* character : {"山", "水", "歌"}) DBLoveWord::main().AddItem(Favourite(character));
    {
        const BusyDatabase other(FileOf("LoveWord.db"), Hold::WholeFile);
        const int64_t waited = WaitedFor([&] { OpenFavourites(); });
        // Without this lower bound the test would also pass if the list had never touched the
        // file.
        EXPECT_GT(waited, 0) << "the held file was not met";
        EXPECT_LE(waited, SqliteWaits::kAllowanceMs);
        EXPECT_EQ(Driver::TextOf("textDetail"), "The favourites cannot be read just now. Come back in a moment.");
        EXPECT_FALSE(Driver::Find("btnDeleteAll"));
        EXPECT_FALSE(Driver::Find<UILoveCellItem>());
    }
    game->Back();
    game->Wait(1);
    // The file is free again, and opening the screen a second time has to read it anew rather than
    // keep the failure.
    OpenFavourites();
    EXPECT_EQ(Driver::Find<UILoveController>()->list.listItem().size(), 3u);
    EXPECT_TRUE(Driver::Find("btnDeleteAll"));
    EXPECT_FALSE(Driver::Find("textDetail"));
}

TEST_F(HeldFileTest, OneActionWaitsForAHeldFileAtMostItsAllowanceInAll) {
    const struct Case {
        const char* what;
        const char* held;
        // A test is a class derived from the fixture, and may name these members through
        // HeldFileTest only because they are public.
        void (HeldFileTest::*before)();
        void (HeldFileTest::*action)();
    } cases[] = {
        {"the first level of a run", "Word.db", &HeldFileTest::StartWithoutLevel, &HeldFileTest::OpenALevel},
        {"the first win of a run", "Word.db", &HeldFileTest::StartWithoutLevel, &HeldFileTest::OpenAndWin},
        {"a win", "LoveWord.db", &HeldFileTest::StartAtALevel, &HeldFileTest::Win},
        {"a tap on the favourite button", "LoveWord.db", &HeldFileTest::StartAtTheWin, &HeldFileTest::TapFavourite},
        {"the favourites", "LoveWord.db", &HeldFileTest::StartAtHomeWithFavourites, &HeldFileTest::OpenFavourites},
        {"the favourites, completed from the dictionary", "Word.db", &HeldFileTest::StartAtHomeWithFavourites,
         &HeldFileTest::OpenFavourites},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        (this->*test.before)();
        // Taken after the preparation, which needs the file free, and released before the next
        // case.
        const BusyDatabase other(FileOf(test.held), Hold::WholeFile);
        const int64_t waited = WaitedFor([&] { (this->*test.action)(); });
        EXPECT_GT(waited, 0) << "the held file was not met";
        // The bound is on the sum: opening a level and winning it share a single allowance,
        // however many statements meet the held file.
        EXPECT_LE(waited, SqliteWaits::kAllowanceMs);
    }
}

}  // namespace
}  // namespace pintu
