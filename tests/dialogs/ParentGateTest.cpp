
/*
 * Checks the sum that a grown-up must solve before the app lets a child out, first by itself and
 * then on the ways that lead to a store page or a share. The gate's own tests type on its number
 * keys and count the passes reported to a callback. The test of the ways out runs a table of
 * routes twice, for kids and for others, and looks at the links and shares that the host recorded.
 */
#include <functional>

#include "dialogs/chooser/CommentViewController.h"
#include "dialogs/chooser/UIChooserCellItem.h"
#include "dialogs/gate/ParentGateViewController.h"
#include "engine/storage/Preferences.h"
#include "platform/version/AppVersion.h"
#include "screens/setting/SettingViewController.h"
#include "screens/shop/ShopViewController.h"
#include "services/LoopbackServices.h"
#include "support/GameTest.h"
#include "support/Jigsaw.h"
#include "support/Player.h"
#include "support/RootStack.h"

namespace pintu {

namespace {

class ParentGateTest : public GameTest {
protected:
    void SetUp() override {
        StartBare();
        // Only a right answer raises the count, so passes tells how often the gate let someone
        // through.
        ParentGateViewController::main().Ask({ShowRootStack(), [this](bool isRight) { passes += isRight; }});
        game->Wait(0.3);
        question = Driver::TextOf("textMath");
        // Makes sure of the form before digits are read by position: "7X8=" gives 7 * 8 = 56. The
        // products run from 12 to 81, so both the answer and answer + 1 have two digits.
        ASSERT_THAT(question, testing::MatchesRegex("[3-9]X[4-9]="));
        answer = (question[0] - '0') * (question[2] - '0');
    }

    void Enter(int number) {
        // One tap for each digit: 56 taps imageNum5, then imageNum6.
        for (const char digit : std::to_string(number)) game->Tap(std::string("imageNum") + digit);
    }

    std::string question;
    int answer = 0;
    int passes = 0;
};

TEST_F(ParentGateTest, AWrongAnswerIsClearedAndTheRightOnePassesOnce) {
    Enter(answer + 1);
    EXPECT_TRUE(Driver::Find("imageStatus"));
    // The mark for a wrong answer goes away by itself within this time, and the same question
    // stays.
    game->Wait(1.1);
    EXPECT_FALSE(Driver::Find("imageStatus"));
    EXPECT_EQ(Driver::TextOf("imageResult0"), "");
    EXPECT_EQ(Driver::TextOf("textMath"), question);
    EXPECT_EQ(passes, 0);

    // Typing on after the right answer must neither undo the pass nor add a second one.
    Enter(answer);
    Enter(answer + 1);
    Enter(answer);
    game->Wait(2);
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(Driver::Find("UIParentGate"));
}

TEST_F(ParentGateTest, AGateThatWasClosedNeverPasses) {
    Enter(answer);
    // Leaves before any time has passed, while the pass is still pending. The gate shown next must
    // not receive it, so the count stays 0 and that gate stays open.
    game->Back();
    EXPECT_FALSE(Driver::Find("UIParentGate"));
    ParentGateViewController::main().Show();
    game->Wait(2);
    EXPECT_EQ(passes, 0);
    EXPECT_TRUE(Driver::Find("UIParentGate"));
}

/// Every way out of the app to a store page or a share, with the store of channel "taptap" offering an update.
class WaysOutTest : public GameTest {
protected:
    WaysOutTest() {
        options.settings.Set("services", services.url());
        options.settings.channel = "taptap";  // Never waits for the store's review.
        // Older than the version that the store offers, so an update is due.
        options.settings.version = "0.9";
    }
    /// A run with no screen, but for an empty page, that knows of the update.
    void StartChecked() {
        StartBare();
        // The answer comes over the loopback server, so time must pass before the update is known.
        AppVersion::main().StartParseVersion();
        game->Wait(1);
        ShowRootStack();
    }
    template <class Cell>
    void TapCell(int index) {
        game->Wait(0.5);
        // With too few cells, at() throws, which the test reports as a way that could not be
        // taken.
        game->Tap(Driver::FindAll<Cell>().at(index)->object());
        game->Wait(0.6);
    }
    void TapSetting(int tag) {
        StartChecked();
        SettingViewController::main().Show();
        game->Wait(0.5);
        for (auto* row : Driver::FindAll<UISettingCellItem>()) {
            // If no row has the tag nothing is tapped, and the test fails later because nothing
            // opened.
            if (row->tagValue == tag) game->Tap(row->object());
        }
        game->Wait(0.6);
    }
    void TapAndWait(std::string_view name) {
        game->Tap(name);
        game->Wait(0.6);
    }

    LoopbackServices services;
};

TEST_F(WaysOutTest, InAKidsAppEachWayOutOpensOnlyAfterTheGateAndElsewhereAtOnce) {
    struct WayOut {
        const char* name;
        std::function<void()> take;
        /// The page that opens; none for a share.
        const char* page;
    };
    const char* review = "/app/1001/review";
    // The routes only run in the loop below, after the options of that run are set, and each
    // starts the game itself.
    const WayOut ways[] = {
        {"settings' review row", [&] { TapSetting(TAG_SETTING_COMMENT); }, review},
        {"settings' version row",
         [&] {
             // The row only brings up an alert; its yes button is what leads out.
             TapSetting(TAG_SETTING_VERSION);
             TapAndWait("btnYes");
         },
         "/app/1001"},
        {"update alert at home",
         [&] {
             StartAtHome();
             // The home view asks again when it is built again, by then knowing of the update.
             TapAndWait("btnPlay");
             TapAndWait("btnBack");
             TapAndWait("btnYes");
         },
         "/app/1001"},
        {"review prompt",
         [&] {
             StartChecked();
             // Makes the review prompt due. It needs the started game's preferences, and must be
             // set before the jigsaw opens.
             Preferences::main().SetInt("key_comment_last_time", -1);
             jigsaw::Open(*game);
             TapAndWait("btnYes");
         },
         review},
        {"shop's review row",
         [&] {
             StartChecked();
             ShopViewController::main().Show();
             TapCell<UIShopCellItem>(1);
         },
         review},
        {"review-store chooser",
         [&] {
             StartChecked();
             CommentViewController::main().Choose({});
             TapCell<UICommentCellItem>(0);
         },
         review},
        {"share from the shop",
         [&] {
             StartChecked();
             ShopViewController::main().Show();
             TapCell<UIShopCellItem>(2);
             TapCell<UIShareCellItem>(0);
         },
         nullptr},
        {"share from home",
         [&] {
             // A version that needs no update keeps the alert from covering the share button. The
             // options outlive this route, so the old version is put back for the runs that
             // follow.
             options.settings.version = "1.0.0";
             StartAtHome();
             TapAndWait("btnShare");
             TapCell<UIShareCellItem>(1);
             options.settings.version = "0.9";
         },
         nullptr},
    };
    int run = 0;
    for (const bool isForKids : {true, false}) {
        for (const auto& [name, take, page] : ways) {
            SCOPED_TRACE(std::string(name) + (isForKids ? " for kids" : ""));
            options.settings.kids = isForKids;
            // Each of the 16 runs, eight routes twice, gets a folder of its own, 0 to 15, so that
            // nothing stored by one route changes the next.
            options.dataFolder = folder.path() / std::to_string(run++);
            ASSERT_NO_THROW(take());
            // Asks the host anew at each call, so the same check serves before and after the gate.
            const auto isOut = [&] {
                return page ? !game->host().OpenedLinks().empty() : !game->host().CallsTo("ShareWeb").empty();
            };
            if (isForKids) {
                // Nothing may have left the app before the gate is passed; passing it must then
                // finish the same way out without another tap.
                EXPECT_FALSE(isOut());
                EXPECT_TRUE(Player(*game).PassGate());
            }
            EXPECT_TRUE(isOut());
            if (page) {
                // Exactly one page, so a link opened twice fails too.
                EXPECT_THAT(game->host().OpenedLinks(), testing::ElementsAre(services.url() + page));
            }
            EXPECT_FALSE(Driver::Find<UIParentGate>()) << "a second gate";
        }
    }
}

}  // namespace

}  // namespace pintu
