/*
 * Drives the list of places and the list of levels as a player would, by taps, Back and rotation,
 * and checks what then is on screen, stored or logged. Play brings each test from the home screen
 * to the lists, and Cell and TapCell then work on whatever list is up. Edited content and stored
 * progress must be in place before Play, because that is where the app starts.
 */
#include "app/AppRes.h"
#include "app/Language.h"
#include "app/TextureCache.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "games/GameViewController.h"
#include "screens/lists/UIGuankaCellItem.h"
#include "screens/lists/UIPlaceCellItem.h"
#include "support/EditedContent.h"
#include "support/GameTest.h"
#include "uikit/collection/UITableViewControllerBase.h"

namespace pintu {

namespace {

class ListsTest : public GameTest {
protected:
    // Looks the table up anew on each call, so after TapCell the same index means a cell of the
    // next list. A reference kept from before is of the old one.
    static UICellItemBase& Cell(int index) { return *Driver::Find<UITableViewControllerBase>()->GetItem(index); }

    void TapCell(int index) {
        game->Tap(Cell(index).object());
        game->Wait(1);
    }

    void Play() {
        StartAtHome();
        game->Tap("btnPlay");
        game->Wait(1);
    }

    EditedContent content{options};
};

TEST_F(ListsTest, APlaceLeadsToItsLevelsAndALevelToTheGameAlsoAfterARotation) {
    Play();
    // Three columns in portrait: 1152 - 56 = 1096, and the integer division by 3 gives 365.
    EXPECT_EQ(Cell(0).height, (1152 - 2 * 28) / 3);
    TapCell(4);
    EXPECT_EQ(Driver::TextOf("textTitle"), Language::main().GetString("STR_PLACE_fruit"));

    game->Resize(kLandscape);
    game->Wait(1);
    EXPECT_EQ(Cell(0).height, static_cast<int>(Driver::Get("tableView").rect()->width() / 6));
    TapCell(7);
    EXPECT_TRUE(GameViewController::gameBase());
    // The key ends in the index of the place tapped before the rotation, 4, and holds the index of
    // the level, 7.
    EXPECT_EQ(Preferences::main().GetInt("KEY_GAME_LEVEL_PLACE4"), 7);
}

TEST_F(ListsTest, CardsKeepTheMarginFromTheScreensEdgesWithoutLosingAColumn) {
    Play();
    for (const char* list : {"the place list", "the level list"}) {
        for (const auto& [size, columns] : {std::pair(kPortrait, 3), std::pair(kLandscape, 6)}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", list, size.x, size.y));
            game->Resize(size);
            game->Wait(1);
            const Object& canvas = Driver::Get("Canvas");
            // Pixels per canvas unit, so that the margin of 32 units can be checked alike at both
            // sizes.
            const float unit = Driver::RectOf(canvas)->width / canvas.rect()->width();
            std::vector<Rect> cards;
            for (const Object* object : Driver::ActiveObjects()) {
                if (object->name == "imageCard") cards.push_back(*Driver::RectOf(*object));
            }
            ASSERT_FALSE(cards.empty());
            const auto [left, right] = std::ranges::minmax(cards, {}, &Rect::x);
            EXPECT_NEAR(left.x / unit, 32, 0.5);
            EXPECT_NEAR((static_cast<float>(size.x) - right.max().x) / unit, 32, 0.5);
            // Cards with the same y as the leftmost one form its row, so their number is that of
            // the columns.
            EXPECT_EQ(std::ranges::count(cards, left.y, &Rect::y), columns);
        }
        // Opens the first place, so the second round measures its levels; the name in list only
        // labels the trace.
        TapCell(0);
    }
}

TEST_F(ListsTest, AnAdPlaceWearsABadgeAndOpensWithoutWaitingEvenWhenItHasNoLevels) {
    content.Write(
        "Packaged/GameRes/place/place_list.json",
        R"({"places": [{"id": "farm", "gameId": "pintu"}, {"id": "moon", "gameId": "pintu", "type": "video"}]})");
    const LogCapture log;
    Play();
    EXPECT_FALSE(static_cast<UIPlaceCellItem&>(Cell(0)).imageIcon->visible());
    EXPECT_TRUE(static_cast<UIPlaceCellItem&>(Cell(1)).imageIcon->visible());
    game->host().Ignore("com.talvex.common.AdInsertCommon", {"adIndsert_show"});
    // Drops the calls recorded so far, so the one counted below belongs to the tap on the place.
    game->host().TakeCalls();
    TapCell(1);
    EXPECT_THAT(game->host().CallsTo("adIndsert_show"), testing::SizeIs(1));
    EXPECT_TRUE(Driver::Find("UIGuankaController"));
    game->Back();
    EXPECT_TRUE(Driver::Find("UIPlaceController"));
}

TEST_F(ListsTest, TheOnlyPlaceOpensAtOnceAndNumberedCellsLockWhatLiesBeyondTheNextLevel) {
    content.Write("Packaged/GameRes/place/place_list.json", R"({"places": [{"id": "farm", "gameId": "pintu"}]})");
    for (const char* layer : {"App", "AppCommon"}) content.Remove(fmt::format("Resources/{}/Prefab/Guanka", layer));
    // With 1 stored for place 0, cells 0 and 1 are open, 2 is the one to play and 3 is locked.
    launch.beforeScene = [] { Preferences::main().SetInt("KEY_GAME_LEVEL_PLACE_FINISH0", 1); };
    Play();

    const std::pair<const char*, const char*> looks[] = {
        {"unlock", "1"}, {"unlock", "2"}, {"playing", ""}, {"lock", ""}};
    for (int index = 0; const auto& [state, number] : looks) {
        const auto& cell = dynamic_cast<UIGuankaCellItem&>(Cell(index++));
        EXPECT_EQ(cell.imageBg->image->sprite.texture,
                  TextureCache::main().LoadByKey(std::string("guanka_item_") + state));
        EXPECT_EQ(cell.textTitle->visible() ? cell.textTitle->text() : "", number);
    }
    // The locked cell goes first, because the tap on cell 2 leaves the list.
    TapCell(3);
    EXPECT_FALSE(GameViewController::gameBase());
    TapCell(2);
    EXPECT_TRUE(GameViewController::gameBase());
}

TEST_F(ListsTest, EachWayOutOfThePlaceListAndIntoAPlaceClicksOnce) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"on-screen Back", [&] { game->Tap("btnBack"); }},
        {"device Back", [&] { game->Back(); }},
        {"a place", [&] { game->Tap(Cell(1).object()); }},
    };
    for (const auto& [name, take] : ways) {
        SCOPED_TRACE(name);
        Play();
        Log::SetVerbose(true);
        // Capturing begins after Play, so the click of btnPlay itself is not counted.
        const LogCapture log;
        take();
        game->Wait(1);
        Log::SetVerbose(false);
        const std::string text = log.text();
        const std::string click = std::string("AudioPlay PlayFile ") + AppRes::AUDIO_BTN_CLICK;
        size_t clicks = 0;
        for (size_t at = text.find(click); at != std::string::npos; at = text.find(click, at + 1)) ++clicks;
        EXPECT_EQ(clicks, 1u);
    }
}

}  // namespace

}  // namespace pintu
