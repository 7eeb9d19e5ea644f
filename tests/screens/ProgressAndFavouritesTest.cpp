/*
 * Checks the learning progress screen in both editions, and in the word edition the level list,
 * the favourites with their popup and detail, and the icon fill. Screens are reached by taps and
 * read back through their cells, which CellAt finds by their position in the list. Favourites live
 * in a database file of their own, while the dictionary gives their pinyin, so a test can lock the
 * one or edit the other. The edition has to be chosen before the app starts; WordListsTest does
 * both in SetUp.
 */
#include "app/AppFolders.h"
#include "engine/storage/Sqlite.h"
#include "games/word/DBLoveWord.h"
#include "games/word/UIGameWinWord.h"
#include "games/word/UIGuankaCellItemPintuWord.h"
#include "games/word/UIWordDetail.h"
#include "screens/home/UIHomeCenterBar.h"
#include "screens/learn/UILearnProgress.h"
#include "screens/love/UILoveController.h"
#include "support/BusyDatabase.h"
#include "support/EditedContent.h"
#include "support/Favourites.h"
#include "support/GameTest.h"
#include "support/Strokes.h"

namespace pintu {
namespace {

/// The cell in sight that shows that position of its list.
template <class Cell>
Cell& CellAt(int index) {
    // Matches the index that the cell carries, not the order in which the cells are found. A
    // position scrolled out of sight has no cell and throws.
    for (Cell* cell : Driver::FindAll<Cell>()) {
        if (cell->index == index) return *cell;
    }
    throw std::runtime_error("no such cell is in sight");
}

class ProgressTest : public GameTest, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Editions, ProgressTest, testing::Values("picture", "word"));

TEST_P(ProgressTest, ShowsEachLevelOfThePlaceWithItsStatus) {
    options.edition = GetParam();
    StartAtHome();
    const ItemList levels = LevelManager::main().GetGuankaListOfPlace(1);
    GameBase::SetGameItemStatus(*levels[0], GameBase::GAME_STATUS_FINISH);
    GameBase::SetGameItemStatus(*levels[1], GameBase::GAME_STATUS_PLAY);
    game->Tap("btnLearn");
    game->Wait(1);
    const UILearnProgress& screen = *Driver::Find<UILearnProgress>();
    EXPECT_EQ(screen.uiSegment->GetCount(), LevelManager::main().placeTotal());
    // The screen opens on place 0, in which nothing was played, so the tap on segment 1 is needed
    // to see the statuses set above.
    EXPECT_EQ(CellAt<UILearnProgressCellItem>(0).textDetail->text(), "Not started");

    game->Tap(screen.uiSegment->GetItem(1)->object());
    game->Wait(0.5);
    const char* statuses[] = {"Finished", "Playing", "Not started"};
    for (int i = 0; i < 3; ++i) {
        const auto& cell = CellAt<UILearnProgressCellItem>(i);
        EXPECT_EQ(cell.textDetail->text(), statuses[i]);
        // Titles are compared without case and with spaces for underscores: an id "red_apple"
        // matches the title "Red Apple".
        EXPECT_EQ(ToLower(cell.textTitle->text()), ReplaceAll(levels[i]->id, "_", " "));
        EXPECT_TRUE(cell.imageIcon->image->sprite);
    }
    game->Back();
    game->Wait(1);
    EXPECT_TRUE(Driver::Find<UIHomeCenterBar>());
}

class WordListsTest : public GameTest {
protected:
    void SetUp() override {
        options.edition = "word";
        StartAtHome();
    }
    void Tap(const Object& object) {
        game->Tap(object);
        game->Wait(1);
    }
};

TEST_F(WordListsTest, ALevelOpensOnceTheOneBeforeItIsFinished) {
    // Counted from 0: with level 3 finished, cell 4 is open and cell 5 still locked.
    LevelManager::main().SetGameLevelFinish(3);
    Tap(Driver::Get("btnPlay"));
    Tap(CellAt<UICellItemBase>(0).object());
    Tap(CellAt<UIGuankaCellItemPintuWord>(5).object());
    EXPECT_FALSE(Driver::Find<GamePintuWord>());
    EXPECT_EQ(Driver::TextOf(CellAt<UIGuankaCellItemPintuWord>(5).object()), "");
    Tap(CellAt<UIGuankaCellItemPintuWord>(4).object());
    EXPECT_EQ(strokes::Board().infoGuankaItem->id, "人");
}

TEST_F(WordListsTest, FavouritesAreOpenedAndDeleted) {
    // The list shows the last one added first: 歌 is at 0 and 龘, which the dictionary lacks, at 3.
    favourites::Open(*game, {"龘", "山", "水", "歌"});
    const UILoveController& screen = *Driver::Find<UILoveController>();
    EXPECT_FALSE(screen.uiSegment->visible());
    EXPECT_EQ(CellAt<UILoveCellItem>(0).textPinyin->text(), "gē");

    // Even a character that the dictionary lacks can be deleted.
    Tap(*CellAt<UILoveCellItem>(3).object().FindBelow("btnDelete"));
    EXPECT_EQ(screen.list.listItem().size(), 3u);

    Tap(CellAt<UILoveCellItem>(0).object());
    EXPECT_EQ(Driver::Find<UIGameWinWord>()->textTitle->text(), "歌");
    EXPECT_FALSE(Driver::Find("btnNext"));
    // The character is a favourite already, so this button takes it out; the list behind the popup
    // then begins with 水.
    Tap(Driver::Get("btnAddLove"));
    Tap(Driver::Get("btnClose"));
    EXPECT_FALSE(Driver::Find<UIGameWinWord>());
    EXPECT_EQ(CellAt<UILoveCellItem>(0).textTitle->text(), "水");

    EXPECT_FALSE(Driver::Find("textDetail"));
    Tap(Driver::Get("btnDeleteAll"));
    EXPECT_TRUE(DBLoveWord::main().DBEmpty());
    EXPECT_TRUE(Driver::Find("textDetail"));
    EXPECT_FALSE(Driver::Find("btnDeleteAll"));
}

TEST_F(WordListsTest, BackClosesAFavouriteAndItsDetailOneAtATime) {
    favourites::Open(*game, {"山"});
    Tap(CellAt<UILoveCellItem>(0).object());
    Tap(Driver::Get("btnDetail"));
    // Detail, popup and list lie on top of each other, and one Back takes off only the uppermost.
    game->Back();
    game->Wait(1);
    EXPECT_FALSE(Driver::Find<UIWordDetail>());
    EXPECT_TRUE(Driver::Find<UIGameWinWord>());
    game->Back();
    game->Wait(1);
    EXPECT_FALSE(Driver::Find<UIGameWinWord>());
    EXPECT_TRUE(Driver::Find<UILoveController>());
}

TEST_F(WordListsTest, AFavouriteThatCannotBeChangedIsShownAsItIsStored) {
    favourites::Open(*game, {"山", "水"});
    const UILoveController& screen = *Driver::Find<UILoveController>();
    const files::Path file = AppFolders::main().data / "LoveWord.db";

    // Another program holds the whole file, so that even reading fails, for longer than a write waits.
    Tap(CellAt<UILoveCellItem>(0).object());
    // The button's words while the character is stored; they must stay if the removal fails.
    const std::string removeText = Driver::TextOf("btnAddLove");
    {
        const BusyDatabase other(file, BusyDatabase::Hold::WholeFile);
        Tap(Driver::Get("btnAddLove"));
        EXPECT_EQ(Driver::TextOf("btnAddLove"), removeText);
    }
    Tap(Driver::Get("btnClose"));
    {
        const BusyDatabase other(file, BusyDatabase::Hold::WholeFile);
        Tap(*CellAt<UILoveCellItem>(0).object().FindBelow("btnDelete"));
        // Deleting and rereading both fail here, so the list has to keep the rows it had instead
        // of turning empty.
        EXPECT_EQ(screen.list.listItem().size(), 2u);
    }
    EXPECT_EQ(DBLoveWord::main().GetAllItem().value().size(), 2u);
}

// Built on GameTest itself, because WordListsTest starts the app in SetUp, before the dictionary
// could be changed.
TEST_F(GameTest, AFavouriteThatTheDictionaryLacksShowsItsCharacterAndTheStrokesOfItsStrokeFile) {
    options.edition = "word";
    const EditedContent content(options);
    const files::Path dictionary = folder.path() / "Word.db";
    files::WriteAtomically(dictionary, files::Read(options.folders().content / "Packaged/GameRes/Word.db").value());
    {
        // Closed at the end of the block, so that the file is complete when it is read back into
        // the content.
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(dictionary));
        const std::string character[] = {"山"};
        db.Query("delete from table_word where id = ?", character).Step();
        ASSERT_FALSE(db.Query("select id from table_word where id = ?", character).Step());
    }
    content.Write("Packaged/GameRes/Word.db", files::Read(dictionary).value());
    StartAtHome();
    favourites::Open(*game, {"山", "水"});
    const auto cellOf = [](const std::string& character) {
        for (UILoveCellItem* cell : Driver::FindAll<UILoveCellItem>()) {
            if (cell->textTitle->text() == character) return cell;
        }
        throw std::runtime_error("no card shows " + character);
    };
    // With no dictionary row there is no pinyin, and the card falls back to the stroke count, 3
    // for 山.
    EXPECT_EQ(cellOf("山")->textPinyin->text(), "Strokes:3");
    EXPECT_EQ(cellOf("水")->textPinyin->text(), "shuǐ");

    game->Tap(cellOf("山")->object());
    game->Wait(1);
    const UIGameWinWord& popup = *Driver::Find<UIGameWinWord>();
    EXPECT_EQ(popup.textTitle->text(), "山");
    EXPECT_EQ(popup.textBihua->text(), "Strokes:3");
}

TEST_F(WordListsTest, AnIconCanBeFilledWithOneColour) {
    Bitmap icon(2, 1);
    // One opaque pixel and one left as the bitmap was made: the fill replaces the colour of the
    // first and must leave the second transparent.
    icon.SetPixel(0, 0, {0, 0, 1, 1});
    const Bitmap filled = UILearnProgressCellItem::GetIconFillColor(Texture::Create(icon), {1, 0, 0, 1})->ReadPixels();
    EXPECT_EQ(filled.GetPixel(0, 0), (Color{1, 0, 0, 1}));
    EXPECT_EQ(filled.GetPixel(1, 0).a, 0);
}

}  // namespace
}  // namespace pintu
