
/*
 * Plays the settings screen the way a player does, through taps and Back, and then measures the
 * title plates of the list screens. A test writes `options` first and starts the game afterwards,
 * so each start runs with that test's channel, store address and window size. The settings screen
 * is then shown, a row is found by its tag and tapped, and a wait follows before the next touch.
 * The checks read what comes of it: texts, rectangles, whether music and sound are on, and the
 * links that the host was asked to open.
 */
#include "app/AudioPlay.h"
#include "app/LTLocalization.h"
#include "app/MusicBgPlay.h"
#include "app/SystemLanguage.h"
#include "engine/input/Input.h"
#include "engine/storage/Resources.h"
#include "platform/version/AppVersion.h"
#include "screens/setting/LanguageViewController.h"
#include "screens/setting/SettingViewController.h"
#include "screens/setting/UILanguage.h"
#include "screens/shop/ShopViewController.h"
#include "services/LoopbackServices.h"
#include "support/GameTest.h"
#include "support/Reach.h"
#include "support/RootStack.h"
#include "uikit/popup/UIViewAlert.h"

namespace pintu {

namespace {

class SettingTest : public GameTest {
protected:
    // Starts the game anew on each call, so a test can change `options` and call it again, as the
    // channel cases do.
    void Open() {
        StartBare();
        ShowRootStack();
        SettingViewController::main().Show();
        game->Wait(0.5);
    }
    // Looks a row up by tag and not by position, because the channel and the store decide which
    // rows there are. A missing row throws, which ends the test there instead of handing a null on
    // to `Tap`. The reference belongs to the screen now open, so look it up again after a restart.
    static Object& Row(int tag) {
        for (const auto* row : Driver::FindAll<UISettingCellItem>()) {
            if (row->tagValue == tag) return row->object();
        }
        throw std::runtime_error("no such row");
    }
    void TapRow(int tag) {
        game->Tap(Row(tag));
        game->Wait(Input::kScreenHoldSeconds);
    }
    // Leaves empty texts out, so that a label without words counts neither in the sizes nor in the
    // comparisons. Callers compare the result without regard to order.
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const Text* text : Driver::FindAll<Text>()) {
            if (!text->text.empty()) texts.push_back(text->text);
        }
        return texts;
    }
};

TEST_F(SettingTest, TheRowsFollowTheChannelItsReviewFlagAndTheReviewPage) {
    // Tag 0 depends on more than the store address: "4399" has the same address as the first
    // "taptap" case and still lacks the row. Tag 1 is missing for "xiaomi" alone.
    const std::tuple<const char*, const char*, std::vector<int>> cases[] = {
        {"xiaomi", "https://store.example", {2, 3, 4}},
        {"4399", "https://store.example", {1, 2, 3, 4}},
        {"taptap", "https://store.example", {0, 1, 2, 3, 4}},
        {"taptap", "", {1, 2, 3, 4}},
    };
    for (const auto& [channel, store, expected] : cases) {
        options.settings.channel = channel;
        options.settings.storeTaptap = store;
        Open();
        std::vector<int> tags;
        for (const auto* row : Driver::FindAll<UISettingCellItem>()) tags.push_back(row->tagValue);
        EXPECT_THAT(tags, testing::UnorderedElementsAreArray(expected)) << channel;
    }
}

// A third language would otherwise lie below the two rows that the list shows, with nothing to say that it scrolls.
TEST_F(SettingTest, TheLanguageChooserShowsEveryRowItHas) {
    // The language travels in the tag, which is also where a cell's language is read from when the
    // chooser is matched against the texts.
    const auto row = [](const char* title, SystemLanguage language) {
        ItemInfo item;
        item.title = title;
        item.tag = static_cast<int>(language);
        return item;
    };
    const std::vector<ItemInfo> three = {row("中文", SystemLanguage::Chinese), row("English", SystemLanguage::English),
                                         row("日本語", SystemLanguage::Japanese)};
    for (const PixelSize size : {kPortrait, kLandscape}) {
        options.size = size;
        Open();
        TapRow(TAG_SETTING_LANGUAGE);
        UILanguage* chooser = Driver::Find<UILanguage>();
        ASSERT_TRUE(chooser);
        // Measured once, before the rows are replaced, so two rows and three rows are held to the
        // same board.
        const Rect board = *Driver::RectOf(*chooser->objContent);
        for (const size_t count : {2u, 3u}) {
            const std::string where = fmt::format("{} rows at {}x{}", count, size.x, size.y);
            // Takes the first `count` entries: 2 gives Chinese and English, 3 adds Japanese.
            chooser->SetRows({three.begin(), three.begin() + count});
            game->Wait(0.5);
            const Rect table = *Driver::RectOf(chooser->tableView->object());
            const auto cells = Driver::FindAll<UILanguageCellItem>();
            ASSERT_EQ(cells.size(), count) << where;
            for (const UILanguageCellItem* cell : cells) {
                const Rect shown = *Driver::RectOf(cell->object());
                // Both rectangles are needed: a row could lie inside a table that itself sticks
                // out of the board.
                EXPECT_TRUE(reach::IsWithin(shown, table) && reach::IsWithin(shown, board)) << where;
            }
            const Object& globe = *chooser->imageGlobe;
            // The globe may give way when three rows need the room, but while it shows it must not
            // touch the table. With two rows it has to be there.
            if (globe.activeInHierarchy()) {
                EXPECT_FALSE(reach::Overlap(*Driver::RectOf(globe), table)) << where;
            }
            if (count == 2) {
                EXPECT_TRUE(globe.activeInHierarchy()) << where;
            }
        }
        Stop();
    }
}

// Takes the texts four times: before the chooser opens, after leaving it without a choice, after a
// choice, and after a second start.
TEST_F(SettingTest, ALanguageChoiceChangesEveryOpenTextAndOutlivesARestart) {
    options.settings.channel = "taptap";
    StartAtHome();
    SettingViewController::main().Show();
    game->Wait(0.5);
    const auto english = Texts();
    TapRow(TAG_SETTING_LANGUAGE);
    // Back must leave the language as it was and take the chooser's own texts away, or the two
    // lists would differ.
    game->Back();
    game->Wait(0.6);
    EXPECT_THAT(Texts(), testing::UnorderedElementsAreArray(english));

    TapRow(TAG_SETTING_LANGUAGE);
    // The first row has to be a language other than the running one, or the checks below would
    // meet the same texts again.
    game->Tap(Driver::FindAll<UILanguageCellItem>().front()->object());
    game->Wait(0.6);
    const auto chinese = Texts();
    EXPECT_EQ(chinese.size(), english.size());
    // A single text that stayed in English fails here. So does one that reads the same in both
    // languages, which matters when a label is added to these screens.
    EXPECT_THAT(chinese, testing::Each(testing::Not(testing::AnyOfArray(english))));

    // `options` is not touched between the two starts, so the language can only come from what the
    // game itself kept.
    StartAtHome();
    SettingViewController::main().Show();
    game->Wait(0.5);
    EXPECT_THAT(Texts(), testing::UnorderedElementsAreArray(chinese));
}

// A language that the texts have but the chooser lacks could never be chosen; one that the chooser does not mark alone
// as the current one leaves the player guessing.
TEST_F(SettingTest, TheChooserOffersAndMarksEachLanguageThatTheTextsHave) {
    Open();
    const std::string table = files::Read(Resources::main().root() / "ConfigDataCommon/language/language.csv").value();
    // The header line names the languages after a first column that is not one: a header of
    // `key,a,b` leaves `a` and `b`.
    std::vector<std::string> columns = Split(table.substr(0, table.find('\n')), ',');
    columns.erase(columns.begin());
    // Keeps the loop from passing without having checked anything, should the header be read as
    // too few columns.
    ASSERT_GE(columns.size(), 2u);
    for (const std::string& column : columns) {
        SCOPED_TRACE(column);
        TapRow(TAG_SETTING_LANGUAGE);
        const auto cells = Driver::FindAll<UILanguageCellItem>();
        // Matches by the language's short code and not by the row's title, since the code is what
        // names a column.
        const auto offered = std::ranges::find_if(cells, [&column](const UILanguageCellItem* cell) {
            return LTLocalization::GetLanguageAB(static_cast<SystemLanguage>(cell->tagValue)) == column;
        });
        ASSERT_NE(offered, cells.end()) << "src/screens/setting/UILanguage.cpp has no row for the texts' column";
        // Kept as a number because the cells found above belong to a chooser that closes with the
        // tap. The marks are read from newly found cells.
        const int chosen = (*offered)->tagValue;
        game->Tap((*offered)->object());
        game->Wait(Input::kScreenHoldSeconds);
        TapRow(TAG_SETTING_LANGUAGE);
        for (const UILanguageCellItem* cell : Driver::FindAll<UILanguageCellItem>()) {
            // Comparing for equality on every cell checks both sides: the chosen row is marked and
            // no other is.
            EXPECT_EQ(cell->imageCurrent->activeSelf(), cell->tagValue == chosen)
                << "UILanguageCellItem marks " << Driver::TextOf(cell->textTitle->object());
        }
        // Closes the chooser, so that the next column's tap reaches the settings row again.
        game->Back();
        game->Wait(Input::kScreenHoldSeconds);
    }
}

TEST_F(SettingTest, TheSwitchesActAtOnce) {
    Open();
    ASSERT_TRUE(MusicBgPlay::main()->isPlaying());
    // Sound must still be on after this tap, which shows that the two switches do not share one
    // state. No wait stands between a tap and its checks.
    game->Tap(*Row(TAG_SETTING_BACKGROUND_MUSIC).FindBelow("btnSwitch"));
    EXPECT_FALSE(MusicBgPlay::main()->isPlaying());
    EXPECT_TRUE(AudioPlay::isOn());
    game->Tap(*Row(TAG_SETTING_SOUND).FindBelow("btnSwitch"));
    EXPECT_FALSE(AudioPlay::isOn());
    EXPECT_FALSE(Row(TAG_SETTING_SOUND).GetComponent<UISettingCellItem>()->btnSwitch->isSwicthSelect);
}

TEST_F(SettingTest, TheVersionRowClaimsTheNewestVersionOnlyWhenTheStoreAnswered) {
    options.settings.channel = "taptap";
    options.settings.kids = false;  // Else the parent gate stands before the store.
    options.settings.version = "1.0.9";
    LoopbackServices services;
    const char* unchecked = "The version could not be checked.";
    // A case without a `reply` runs with no service address. That, an error 500 and an empty reply
    // must all end in the same message, never in the claim that the version is the newest.
    const struct {
        const char* name;
        std::optional<ServiceReply> reply;
        const char* title;
        const char* message;
        bool offersUpdate;
    } cases[] = {
        {"the same version", ServiceReply("1.0.9"), "Version", "You have the newest version.", false},
        {"no address", std::nullopt, "Version", unchecked, false},
        {"an error", ServiceReply::Error(500), "Version", unchecked, false},
        {"an empty reply", ServiceReply(""), "Version", unchecked, false},
        {"a newer version", ServiceReply("2.0"), "New Version", "A new version is ready!", true},
    };
    for (const auto& each : cases) {
        for (const bool isBack : {false, true}) {
            SCOPED_TRACE(std::string(each.name) + (isBack ? ", closed with Back" : ""));
            options.settings.Set("services", each.reply ? services.url() : "");
            if (each.reply) services.Answer("/AppVersion_taptap", *each.reply);
            StartBare();
            // The check is started before the settings open and gets a second to finish, so the
            // row reports a result that has already come.
            AppVersion::main().StartParseVersion();
            game->Wait(1);
            ShowRootStack();
            SettingViewController::main().Show();
            game->Wait(0.5);
            TapRow(TAG_SETTING_VERSION);
            const UIViewAlert& alert = *Driver::Find<UIViewAlert>();
            EXPECT_EQ(Driver::TextOf(alert.textTitle->object()), each.title);
            EXPECT_EQ(Driver::TextOf(alert.textMsg->object()), each.message);
            // The No button exists for the player only when there is an update to decline.
            EXPECT_EQ(alert.btnNo->object().activeSelf(), each.offersUpdate);
            if (isBack) {
                game->Back();
            } else {
                // Closes the alert without accepting: No where an update is offered, else Yes, the
                // one button shown. That is why no link may have been opened in any case.
                game->Tap(each.offersUpdate ? alert.btnNo->object() : alert.btnYes->object());
            }
            game->Wait(0.6);
            EXPECT_FALSE(Driver::Find<UIViewAlert>());
            // Back must take away the alert alone and not the settings screen beneath it.
            EXPECT_TRUE(SettingViewController::main().ui);
            EXPECT_THAT(game->host().OpenedLinks(), testing::IsEmpty());
        }
    }
}

TEST_F(SettingTest, TheReviewRowOpensTheStore) {
    options.settings.channel = "taptap";
    options.settings.kids = false;  // Else the parent gate stands before the store.
    options.settings.storeTaptap = "https://store.example";
    Open();
    TapRow(TAG_SETTING_COMMENT);
    // The link is the store address from `options` followed by the review path. `ElementsAre` also
    // fails if it is opened twice.
    EXPECT_THAT(game->host().OpenedLinks(), testing::ElementsAre("https://store.example/app/1001/review"));
}

TEST_F(SettingTest, TheChooserAsAnOverlayLeavesNothingBehind) {
    Open();
    LanguageViewController::main().Show();
    game->Wait(0.5);
    // No wait follows, so the controller must have let go of its object by the time `Back`
    // returns.
    game->Back();
    EXPECT_FALSE(LanguageViewController::main().objController);
    EXPECT_TRUE(SettingViewController::main().ui);
}

/// The title plates of the list screens, in windows from 4:1 to 1:4.
class ListTitleTest : public GameTest, public testing::WithParamInterface<PixelSize> {};

TEST_P(ListTitleTest, LeavesBackFreeStaysOnTheScreenAndTakesNoTouch) {
    const PixelSize window = GetParam();
    options.size = window;
    StartBare();
    ShowRootStack();
    const std::function<void()> screens[] = {[] { SettingViewController::main().Show(); },
                                             [] { ShopViewController::main().Show(); }};
    for (const auto& show : screens) {
        show();
        game->Wait(0.5);
        const Object& title = Driver::Get("imageBar");
        const std::string where = fmt::format("{} at {}x{}", Driver::TextOf(title), window.x, window.y);
        const Rect plate = *Driver::RectOf(*title.FindChild("imagePlate"));
        const Object& back = Driver::Get("btnBack");
        // Strictly less, so the plate may not even touch the edge of the back button.
        EXPECT_LT(Driver::RectOf(back)->max().x, plate.x) << where;
        EXPECT_LT(plate.max().x, static_cast<float>(window.x)) << where;
        EXPECT_TRUE(Driver::AnswersAtCenter(back)) << where;
        // Climbs from the object hit up through its parents, so a touch taken by a child of the
        // title, such as the plate, is found too. Hitting nothing passes.
        for (const Object* hit = Driver::ObjectAt(plate.center()); hit; hit = hit->parent()) {
            EXPECT_NE(hit, &title) << "the title takes a touch, " << where;
        }
        // Leaves the screen, so that the names looked up in the next round belong to the next
        // screen.
        game->Tap(back);
        game->Wait(0.5);
    }
}
// The names are built as `540x960`, because a parameterized test's name may hold only letters,
// digits and underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(Windows, ListTitleTest,
                         testing::Values(PixelSize(540, 960), PixelSize(512, 2048), PixelSize(720, 2048),
                                         PixelSize(900, 3000), PixelSize(2048, 512)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace

}  // namespace pintu
