/*
 * Checks how places and levels are read, walked through, stored and named, and when the game asks
 * for an ad or a review. The tests feed JSON, stored numbers or a shifted clock to the game's
 * shared managers, then read the outcome from them or from the running game. Options have to be
 * set before a start, and a second start within one test shows what was really stored.
 */
#include <span>

#include "app/AppString.h"
#include "app/Common.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Clock.h"
#include "games/GameBase.h"
#include "games/GameLevelParse.h"
#include "games/GameManager.h"
#include "games/LanguageManager.h"
#include "games/LevelManager.h"
#include "platform/version/AppVersion.h"
#include "support/GameTest.h"
#include "support/Jigsaw.h"
#include "support/Player.h"
#include "uikit/popup/UIViewAlert.h"

namespace pintu {
namespace {

using testing::HasSubstr;

class Levels : public GameTest {
protected:
    static LevelManager& levels() { return LevelManager::main(); }
    static std::pair<int, int> PlaceAndLevel() { return {levels().placeLevel, levels().gameLevel()}; }
};

TEST_F(Levels, ReadsPlacesWithTheirDefaultsAndSurvivesAMissingLevelList) {
    StartBare();
    // Of the four places, the one marked skip and the bare 7 are left out, which leaves two. The
    // index still counts positions in the file, so the last one has index 3. What a place leaves
    // out is filled in from its id, and the type "lock" turns into isAd.
    GameLevelParse::main().ParsePlaceList(R"({"items": [{"id": "unused"}], "places": [
        {"id": "farm", "game_type": "Image"}, {"id": "b", "skip": true}, 7,
        {"id": "c", "type": "lock", "gameId": "word", "title": "T", "language": "other"}]})");
    ASSERT_EQ(levels().placeTotal(), 2);
    const ItemInfo &farm = *levels().GetPlaceItemInfo(0), &last = *levels().GetPlaceItemInfo(1);
    EXPECT_EQ(std::tie(farm.gameId, farm.gameType, farm.title, farm.language, farm.isAd),
              std::tuple("farm", "Image", "STR_PLACE_farm", "language", false));
    EXPECT_THAT(farm.pic, testing::StartsWith("GameRes/place/image/farm."));
    EXPECT_EQ(std::tie(last.index, last.title, last.language, last.isAd), std::tuple(3, "T", "other", true));
    EXPECT_FALSE(levels().GetPlaceItemInfo(-1));
    EXPECT_FALSE(levels().GetPlaceItemInfo(2));

    const LogCapture log;
    // There is no list for place c: the result is an empty list and a logged error that names the
    // file, not a crash.
    EXPECT_TRUE(levels().GetGuankaListOfPlace(1).empty());
    EXPECT_THAT(log.text(Log::Level::Error), HasSubstr("item_c.json"));
    jigsaw::Open(*game);
    game->Tap("btnPlay");
    game->Back();
    EXPECT_FALSE(GameViewController::gameBase());
}

TEST_F(Levels, MovesWrapRoundThePlacesAndOnlyTheLevelsAreStored) {
    StartBare();
    const int lastPlace = levels().placeTotal() - 1;
    // Going back from the first level of the first place leads to the last place, at its level 0
    // rather than its last level.
    levels().GotoPreLevel();
    EXPECT_EQ(PlaceAndLevel(), std::pair(lastPlace, 0));

    const int count = levels().maxGuankaNum();
    levels().SetGameLevel(count - 1);
    // At the last level this wraps to level 0 of the same place, while GotoNextLevel below moves
    // on to the next place, here from the last round to the first.
    levels().GotoNextLevelWithoutPlace();
    EXPECT_EQ(PlaceAndLevel(), std::pair(lastPlace, 0));
    levels().SetGameLevel(count - 1);
    levels().GotoNextLevel();
    EXPECT_EQ(PlaceAndLevel(), std::pair(0, 0));
    EXPECT_THAT(GameLevelParse::main().GetItemInfo()->pic, HasSubstr("/image/farm/cow."));
    levels().GotoNextLevel();
    levels().GotoNextPlace();

    StartBare();
    // The level of place 0 survived the restart, but the move to the next place did not: the game
    // starts at place 0 again.
    EXPECT_EQ(PlaceAndLevel(), std::pair(0, 1));
    // Walking through levels does not finish them, so there is still no finished level, which
    // reads as -1.
    EXPECT_EQ(levels().gameLevelFinish(), -1);
    // The number left for the last place is count, one past its last level, because GotoNextLevel
    // stepped beyond the end there.
    EXPECT_EQ(Preferences::main().GetInt("KEY_GAME_LEVEL_PLACE" + std::to_string(lastPlace)), count);
}

TEST_F(Levels, StoredNumbersOutsideTheirRangeReadAsAbsentAndLockNothing) {
    // What another program, or an older copy, may have left in the preferences.
    static const auto StatusOf = [](const char* id) {
        ItemInfo level;
        level.id = id;
        return GameBase::GetGameItemStatus(level);
    };
    struct Case {
        const char* key;
        int stored;
        std::function<int()> read;
        int expected;
    };
    // Numbers out of range read as if nothing were stored: -1 for the finished level, 0 for
    // statuses and gold. The status 2 is within range and must come through, so a reader that
    // dropped everything would fail.
    const Case cases[] = {
        {"KEY_GAME_LEVEL_PLACE_FINISH0", -5, [] { return levels().gameLevelFinish(); }, -1},
        {"KEY_GAME_STATUS_ITEM_大", 7, [] { return StatusOf("大"); }, 0},
        {"KEY_GAME_STATUS_ITEM_小", -1, [] { return StatusOf("小"); }, 0},
        {"KEY_GAME_STATUS_ITEM_人", 2, [] { return StatusOf("人"); }, 2},
        {"KEY_GAME_GOLD", -30, [] { return Common::gold(); }, 0},
    };
    options.edition = "word";
    // The numbers are written before the first scene exists, so the game meets them as it starts
    // and not only when the readers run.
    launch.beforeScene = [&cases] {
        Common::SetBool(AppString::STR_KEY_NOT_FIRST_RUN, true);
        for (const Case& each : cases) Preferences::main().SetInt(each.key, each.stored);
    };
    StartAtHome();
    for (const Case& each : cases) EXPECT_EQ(each.read(), each.expected) << each.key << " holding " << each.stored;
    EXPECT_FALSE(levels().IsLevelLocked(0));

    // A win must replace the stored -5 with level 0, so a bad number does not hold back later
    // progress.
    Player(*game).WinALevel();
    EXPECT_EQ(levels().gameLevelFinish(), 0);
}

TEST_F(Levels, FillsUpGroupsAndNamesLevelsPlacesAndStatuses) {
    StartBare();
    const size_t count = levels().ParseGuankaItemId(0).size();
    const ItemList otherPlace = levels().ParseGuankaItemId(1);
    // A list that does not fill its last group is topped up from its own beginning. With 10 levels
    // and groups of 7 it grows to 14, and entry 11 is entry 1 again.
    const ItemList filled = GameLevelParse::main().ParseGuankaItemId(static_cast<int>(count) - 3);
    ASSERT_EQ(filled.size(), 2 * (count - 3));
    EXPECT_EQ(filled[count + 1]->id, filled[1]->id);
    EXPECT_EQ(GameLevelParse::main().listGuankaItemId, filled);
    EXPECT_EQ(levels().listGuankaItemId, otherPlace) << "each keeps a list of its own";

    LanguageManager& names = LanguageManager::main();
    names.UpdateLanguage(0);
    names.UpdateLanguagePlace();
    EXPECT_EQ(names.LanguageOfGameItem(*filled[0]), "Cow");
    EXPECT_THAT(names.LanguageOfPlaceItem(*levels().GetPlaceItemInfo(0)), HasSubstr("Farm"));
    // Status 9 is unknown and must be named like 0, not started.
    for (const auto& [status, text] : {std::pair(0, "Not started"), {2, "Finished"}, {9, "Not started"}}) {
        GameBase::SetGameItemStatus(*filled[0], status);
        EXPECT_EQ(names.StringOfGameStatusItem(*filled[0]), text);
    }
}

TEST_F(Levels, AsksForAnInterstitialOnEveryStep) {
    StartBare();
    jigsaw::Open(*game);
    // Level 3 is a multiple of step 3 and asks, level 4 does not unless isAlways is set. A step of
    // 0 asks too, where a plain remainder would divide by zero.
    for (const auto& [level, step, isAlways, isAsked] :
         {std::tuple(3, 3, false, true), {4, 3, false, false}, {4, 3, true, true}, {5, 0, false, true}}) {
        levels().SetGameLevel(level);
        GameViewController::gameBase()->ShowAdInsert(step, isAlways);
        EXPECT_EQ(GameManager::main().isShowGameAdInsert, isAsked) << level << " " << step;
    }
}

TEST_F(Levels, AsksForAReviewSomeDaysAfterEachAnswerUntilThePlayerAgreesAndOnlyWithAPageToOpen) {
    // A day, and the answer when the game should ask on it; none when it should not.
    struct Visit {
        int day;
        const char* answer;
    };
    // After each "No" the game stays silent on the next day and asks again on the second: 2, 4, 6.
    // The "Yes" on day 6 ends the asking, as days 8 and 9 show.
    const Visit asked[] = {{1, nullptr}, {2, "btnNo"},  {3, nullptr}, {4, "btnNo"},
                           {5, nullptr}, {6, "btnYes"}, {8, nullptr}, {9, nullptr}};
    const Visit never[] = {{1, nullptr}, {2, nullptr}, {3, nullptr}, {4, nullptr}, {6, nullptr}};
    const std::pair<const char*, std::span<const Visit>> cases[] = {{"https://store.example", asked}, {"", never}};
    options.settings.channel = "taptap";  // Never waits for the store's review.
    options.settings.kids = false;
    for (const auto& [store, visits] : cases) {
        SCOPED_TRACE(store);
        // Each case gets a folder of its own. Otherwise the answers and the first day of use
        // stored by one case would carry over into the next.
        options.dataFolder = folder.path() / (std::string("profile") + (*store ? "-store" : ""));
        options.settings.storeTaptap = store;
        StartBare();
        AppVersion::main().StartParseVersion();
        const int64_t firstDay = Clock::main().localTimeMs();
        ASSERT_EQ(Common::GetDayIndexOfUse(), 1);
        for (const auto& [day, answer] : visits) {
            // Days count from 1, so day 1 is the start itself and day 4 lies 3 x 86,400,000 ms
            // after it.
            Clock::main().SetLocalTimeMs(firstDay + (day - 1) * int64_t{86'400'000});
            jigsaw::Open(*game);
            EXPECT_EQ(Driver::Find<UIViewAlert>() != nullptr, answer != nullptr) << "day " << day;
            if (answer) game->Tap(answer);
            game->Wait(1);
            // Leaving the game lets the next visit open it afresh, which is when the question may
            // appear.
            game->Back();
        }
        // The review page must have been opened once, by the "Yes" alone. Without a store address
        // no link may be opened.
        const std::vector<std::string> pages =
            *store ? std::vector{store + std::string("/app/1001/review")} : std::vector<std::string>{};
        EXPECT_EQ(game->host().OpenedLinks(), pages);
    }
}

}  // namespace
}  // namespace pintu
