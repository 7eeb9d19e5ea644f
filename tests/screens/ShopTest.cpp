
/*
 * Follows coins and opened store pages through the shop, its share list and the store chooser.
 * Each test sets the channel and store through `StartOn`, opens a screen and taps cells by index.
 * Results are read from the coin label, the stored gold, the preferences and the calls that
 * reached the host.
 */
#include "app/Common.h"
#include "app/Config.h"
#include "dialogs/chooser/CommentViewController.h"
#include "dialogs/chooser/UIChooserCellItem.h"
#include "engine/storage/Preferences.h"
#include "platform/version/AppVersion.h"
#include "screens/shop/ShopViewController.h"
#include "support/GameTest.h"
#include "support/RootStack.h"

namespace pintu {

namespace {

using testing::ElementsAre;

class ShopTest : public GameTest {
protected:
    // The settings are written before `StartBare`, so the game starts with them.
    void StartOn(const char* channel, const char* store = "https://store.example") {
        options.settings.channel = channel;
        options.settings.storeTaptap = store;
        options.settings.kids = false;  // Else the parent gate stands before the store and the share.
        StartBare();
        ShowRootStack();
    }
    // Finds the cell by its own `index`, not by its place in the search result. The waits let the
    // list appear before the tap and its effect settle after it. A failed `ASSERT_NE` returns from
    // this function only, and the calling test goes on.
    template <class Cell>
    void TapCell(int index) {
        game->Wait(0.5);
        const auto cells = Driver::FindAll<Cell>();
        const auto found = std::ranges::find(cells, index, &Cell::index);
        ASSERT_NE(found, cells.end());
        game->Tap((*found)->object());
        game->Wait(0.5);
    }
};

TEST_F(ShopTest, AVideoAndAShareEarnCoinsAndAReviewDoesNot) {
    StartOn("taptap");
    ShopViewController::main().Show();
    TapCell<UIShopCellItem>(0);
    // The start is 10 coins: the video's 10 make 20, and the share's 5 later make 25.
    EXPECT_EQ(Driver::TextOf("textGold"), "Coins:20");
    // A failure reported after the reward must change nothing: the gold is still 20 after the
    // review.
    AdKitCommon::main()->callbackAdVideoFinish(AdKitCommon::AdType::VIDEO, AdKitCommon::AdStatus::FAIL, "");

    TapCell<UIShopCellItem>(1);
    EXPECT_EQ(game->host().OpenedLinks().size(), 1u);
    // The expression must match the whole string, so an empty value fails as well.
    EXPECT_THAT(Preferences::main().GetString(UIShop::KEY_HAS_COMMENT),
                testing::MatchesRegex("[0-9]{4}-[01][0-9]-[0-3][0-9]"));
    EXPECT_EQ(Common::gold(), 20);

    TapCell<UIShopCellItem>(2);
    // Counts from the end of the list, so a platform added behind "email" shifts this index.
    TapCell<UIShareCellItem>(Config::main().listSharePlatform.size() - 2);
    const auto shares = game->host().CallsTo("ShareWeb");
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].Arg<std::string>(0), "email");
    EXPECT_TRUE(Driver::Find("UIShare"));
    // The share list stays open after a share and has to be closed by hand.
    game->Tap("btnBack");
    EXPECT_FALSE(Driver::Find("UIShare"));
    EXPECT_EQ(Driver::TextOf("textGold"), "Coins:25");
}

TEST_F(ShopTest, AReviewReportedFromTheStoreChooserEarnsTheLastRowsCoinsAndADisabledRowGreysOut) {
    StartOn("taptap");
    ShopViewController::main().Show();
    TapCell<UIShopCellItem>(1);
    // Calls the handler directly with a store, in place of a tap in the chooser. Here the review
    // does pay: 10 and the last row's 5 make 15.
    ShopViewController::main().ui->OnUICommentDidClick(Config::main().listAppStore.at(0));
    EXPECT_EQ(Common::gold(), 15);

    UIShopCellItem& row = *Driver::FindAll<UIShopCellItem>().at(0);
    // Set first, so that the check shows the grey replacing a colour that was chosen by key.
    row.textTitle->keyColor = "InkSoft";
    row.SetDisable(true);
    EXPECT_EQ(row.textTitle->color(), (Color{0.4f, 0.4f, 0.4f, 1}));
    row.SetDisable(false);
    EXPECT_EQ(row.textTitle->color(), Color::White());
    EXPECT_FALSE(row.isDisable);
}

TEST_F(ShopTest, TheReviewRowShowsOnlyWhereItHasAPageToOpen) {
    const char* video = "Watch a video for 10 coins";
    const char* review = "Write a review";
    const char* share = "Tell a friend for 5 coins";
    const std::tuple<const char*, const char*, std::vector<std::string>> cases[] = {
        {"taptap", "https://store.example", {video, review, share}},
        {"taptap", "", {video, share}},
        {"huawei", "https://store.example", {video, share}},
    };
    for (const auto& [channel, store, expected] : cases) {
        SCOPED_TRACE(std::string(channel) + " " + store);
        StartOn(channel, store);
        ShopViewController::main().Show();
        game->Wait(0.5);
        std::vector<std::string> titles;
        for (const auto* row : Driver::FindAll<UIShopCellItem>()) titles.push_back(row->textTitle->text());
        // Compares order as well as content, so the share row must move up when the review row is
        // gone.
        EXPECT_EQ(titles, expected);
    }
}

TEST_F(ShopTest, TheStoreChooserOpensTheTappedStoresReviewPage) {
    StartOn("xiaomi");
    AppVersion::main().OnComment();
    TapCell<UICommentCellItem>(0);
    EXPECT_THAT(game->host().OpenedLinks(), ElementsAre("https://store.example/app/1001/review"));
    EXPECT_EQ(Driver::TextOf("UICommentCellItem"), "Huawei");

    // Whoever opens the chooser hears which store was tapped.
    const Tracked opener;
    std::vector<std::string> chosen;
    // The callback holds `chosen` by reference, so the list must outlive the tap below. Cell 1 has
    // to report entry 1 of `listAppStore`, which ties the order of the cells to that list.
    CommentViewController::main().Choose({opener, [&](const ItemInfo& store) { chosen.push_back(store.source); }});
    TapCell<UICommentCellItem>(1);
    EXPECT_THAT(chosen, ElementsAre(Config::main().listAppStore.at(1).source));
}

}  // namespace

}  // namespace pintu
