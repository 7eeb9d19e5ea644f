/*
 * Takes the picture screens through categories, picture lists and the jigsaw against a loopback
 * server, whose replies the tests replace, spoil or hold back. OpenCategories puts the category
 * screen up without the home screen; TapTile then opens a category, after which Screen and Tile
 * speak of the picture list. What was requested is read back from the server, and what was shown
 * from the tiles. Replies and settings are arranged before the screen that needs them opens.
 */
#include "app/Source.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Preferences.h"
#include "games/LevelManager.h"
#include "platform/netimage/NetImageParse360.h"
#include "platform/netimage/NetImageParseCommon.h"
#include "screens/netimage/NetImageViewController.h"
#include "services/LoopbackServices.h"
#include "support/GameTest.h"
#include "support/Jigsaw.h"
#include "uikit/AppSceneBase.h"

namespace pintu {
namespace {

using testing::HasSubstr;

class NetImageTest : public GameTest {
protected:
    NetImageTest() { options.settings.Set("services", services.url()); }

    void OpenCategories() {
        StartBare();
        AppSceneBase::main()->SetRootViewController(RunLocal<NaviViewController>());
        RunLocal<NaviViewController>().Push(&NetImageViewController::main());
        game->Wait(0.5);
    }
    static UINetImageBase& Screen() { return *Driver::Find<UINetImageBase>(); }
    // GetItem gives null for an item without a tile in sight, so scroll to it first; the exception
    // then names the index, where a null reference would crash.
    static UINetImageCellItem& Tile(int index) {
        UICellItemBase* tile = Screen().list.source()->GetItem(index);
        if (!tile) throw std::runtime_error("no tile in sight for item " + std::to_string(index));
        return static_cast<UINetImageCellItem&>(*tile);
    }
    void TapTile(int index) {
        game->Tap(Tile(index).object());
        game->Wait(Input::kScreenHoldSeconds);
    }

    LoopbackServices services;
};

TEST_F(NetImageTest, FromHomeThroughCategoryAndPictureToAWonJigsawAndOnThroughTheList) {
    options.settings.Set("channel", "taptap");
    // Each picture says by its height which it is, within the proportions that the jigsaw takes whole.
    services.Route("/pictures/wall/*", [](const ServiceRequest& request) {
        // For "/pictures/wall/2-95.jpg" the text after the last '-' is "95.jpg"; stoi reads 95 and
        // stops at the dot, so the height is 100 + 190 = 290.
        const int index = std::stoi(request.path.substr(request.path.rfind('-') + 1));
        return ServiceReply(EncodeJpeg(Bitmap(200, 100 + 2 * index, PixelFormat::RGB24)));
    });
    const auto played = [] {
        // Undoes that coding from the board's proportions: 290 / 200 is 1.45, times 100 less 50
        // gives 95. Rounding takes up the error of the float division.
        return std::lround(100 * jigsaw::Board().rectMain().height / jigsaw::Board().rectMain().width) - 50;
    };
    StartAtHome();
    LevelManager::main().SetGameLevel(4);
    // Taken after SetGameLevel, so any difference later comes from playing the network pictures.
    const Preferences::Values progress = jigsaw::StoredProgress();
    game->Tap("btnNetImage");
    game->Wait(Input::kScreenHoldSeconds);
    EXPECT_EQ(services.requests("/pintu").at(0).target, "/pintu/common/netimage/image_channel_360_kids.json");
    TapTile(1);
    // Two tiles a row put the 96 pictures into 48 rows, so 47 row heights down is the last row,
    // with items 94 and 95.
    Screen().tableView->SetOffset({0, 47.f * Screen().list.source()->heightCell()});
    game->Wait(0.5);
    TapTile(95);
    EXPECT_EQ(services.requests("/pictures/wall/2-95.jpg").size(), 1u) << "the game reads the tile's download";

    game->Tap("btnPlay");
    // Next goes on through the same list, from its last picture to its first; no place's progress changes.
    for (const int next : {0, 1}) {
        game->Wait(3);
        ASSERT_TRUE(jigsaw::TopLoosePiece());
        jigsaw::Solve(*game);
        game->Wait(3);
        game->Tap("btnYes");
        game->Wait(3);
        EXPECT_EQ(played(), next);
        EXPECT_EQ(jigsaw::StoredProgress(), progress);
    }
    game->Wait(3);
    jigsaw::Solve(*game);
    game->Wait(3);
    ASSERT_TRUE(Driver::Find("UIViewAlert"));
    game->Tap("btnNo");
    game->Wait(1);
    EXPECT_EQ(Screen().textTitle->text(), "风景");
    EXPECT_TRUE(Tile(0).rawImagePic->texture);
    EXPECT_EQ(jigsaw::StoredProgress(), progress);
}

TEST_F(NetImageTest, RequestsCarryTheSignatureAndAnEncodedCategory) {
    options.settings.Set("kids", "false");
    options.settings.Set("netImageSign", "3e1f");
    options.settings.Set("netImageTime", "1600000000");
    // The cid holds characters that have a meaning in a query. Unencoded, it would bring a second
    // count parameter and cut the address at '#'.
    services.Answer("/pintu/common/netimage/image_channel_360.json",
                    {R"({"items": [{"cat": "Odd", "cid": "5&count=1 #"}]})"});
    OpenCategories();
    EXPECT_THAT(services.requests("/pintu").at(0).target, testing::EndsWith("360.json?sign=3e1f&t=1600000000"));
    TapTile(0);
    EXPECT_EQ(Screen().textTitle->text(), "Odd");
    ASSERT_EQ(services.requests("/index.php").size(), 1u);
    EXPECT_EQ(services.requests("/index.php")[0].target,
              "/index.php?%20c=WallPaper&a=getAppsByCategory&cid=5%26count%3D1%20%23&start=0&count=96&from=360chrome");

    // The page that is shown turns to another category at once.
    ImageItemInfo other;
    other.title = "Even";
    other.cid = "8";
    NetImageListViewController::main().StartParseImageList(other);
    game->Wait(0.5);
    EXPECT_EQ(Screen().textTitle->text(), "Even");
    ASSERT_EQ(services.requests("/index.php").size(), 2u);
    EXPECT_EQ(services.requests("/index.php")[1].Query("cid"), "8");
    EXPECT_THAT(Screen().list.listItem().at(0).pic, testing::EndsWith("/pictures/wall/8-0.jpg"));
}

TEST_F(NetImageTest, TheSharedSourceForwardsToTheLastOneCreatedAndAnswersItsDelegate) {
    StartBare();
    NetImageParseCommon& common = NetImageParseCommon::main();
    EXPECT_FLOAT_EQ(common.GetImageRatio(), 16.f / 9);
    common.CreateAPI(Source::QIHU_360);
    EXPECT_FLOAT_EQ(common.GetImageRatio(), 4.f / 3);

    const Tracked receiver;
    std::vector<std::string> heard;
    const auto hear = [&](const char* kind) {
        return NetImageParseBase::OnParsed(
            receiver, [&heard, kind](bool isSuccess, const NetImageParseBase::List& list) {
                // Only the last item is noted, enough to show that the list came whole: index 95
                // closes 96 pictures.
                heard.push_back(
                    fmt::format("{} {} {}", kind, isSuccess, list.empty() ? "" : list.back().title + list.back().pic));
            });
    };
    common.SetDelegate({hear("categories"), hear("pictures")});
    common.CreateAPI("elsewhere");  // Changes nothing, so the delegate stays.
    common.StartParseSortList();
    game->Wait(0.5);
    ImageItemInfo category;
    category.cid = "2";
    common.StartParseImageList(category);
    game->Wait(0.5);
    EXPECT_THAT(heard, testing::ElementsAre("categories true 星空",
                                            "pictures true " + services.url() + "/pictures/wall/2-95.jpg"));
}

TEST_F(NetImageTest, RowsAreMeasuredOnTheCanvasWhateverMarginsTheTableHas) {
    /// Tiles in a row, and the row's height.
    const auto grid = [] {
        const UITableViewControllerBase& source = *Screen().list.source();
        return std::pair(source.oneCellNum(), source.heightCell());
    };
    OpenCategories();
    // 1152 units wide: a third of the design's width for a category, a half for a picture, whose rows are 4:3.
    EXPECT_EQ(grid(), std::pair(3, 384));
    TapTile(0);
    EXPECT_EQ(grid(), std::pair(2, 432));
    game->Resize(kLandscape);
    game->Wait(1);
    // Both landscape grids fit a canvas 2048 units wide: 2048 / 4 = 512, three quarters of which
    // is 384, and 2048 / 6 = 341 with the fraction dropped.
    EXPECT_EQ(grid(), std::pair(4, 384));
    game->Tap("btnBack");
    game->Wait(Input::kScreenHoldSeconds);
    EXPECT_EQ(grid(), std::pair(6, 341));
}

TEST_F(NetImageTest, ALateReplyServesOnlyTheItemThatAskedAndPicturesGoWithTheScreen) {
    // Each picture says by its height whose it is.
    services.Route("/pictures/wall/*", [](const ServiceRequest& request) {
        // Index 0 gives height 1, since a picture needs at least one row; the check below
        // therefore compares with index + 1.
        return ServiceReply(EncodePng(Bitmap(8, 1 + std::stoi(request.path.substr(request.path.rfind('-') + 1)))));
    });
    OpenCategories();
    TapTile(0);
    // The first rows come from the cache and wait to be decoded, the next from the network; all are overtaken.
    for (float y : {4000, 0, 8000, 12000}) Screen().tableView->SetOffset({0, y});
    // Weak pointers, so the test does not itself keep the textures alive that it expects to be
    // gone at the end.
    std::vector<std::weak_ptr<Texture>> shown;
    for (int frame = 0; frame < 10; ++frame) {
        game->Wait(0.02);
        for (const UINetImageCellItem* tile : Driver::FindAll<UINetImageCellItem>()) {
            if (!tile->rawImagePic->texture) continue;
            EXPECT_EQ(tile->rawImagePic->texture->height(), tile->index + 1);
            shown.push_back(tile->rawImagePic->texture);
        }
    }
    // Without a texture seen, the loop has checked nothing and all_of below would hold for an
    // empty list.
    EXPECT_THAT(shown, testing::Not(testing::IsEmpty()));

    Screen().tableView->SetOffset({0, 2000});
    game->Tap("btnBack");
    game->Wait(Input::kScreenHoldSeconds);
    EXPECT_TRUE(std::ranges::all_of(shown, &std::weak_ptr<Texture>::expired));
}

TEST_F(NetImageTest, BadRepliesAreLoggedAndLeaveTheScreensUsable) {
    services.Route("/index.php", [url = services.url()](const ServiceRequest& request) -> ServiceReply {
        // The first two categories have the cids 1 and 2: one reply is no JSON, the other has text
        // where the list belongs. The third gets a list that mixes good and bad entries.
        if (request.Query("cid") == "1") return {"{not json"};
        if (request.Query("cid") == "2") return {R"({"data": "none"})"};
        // Of the four entries the 7 is no object and the second has no url, so both are left out.
        // Entry a becomes tile 0, whose address yields no picture, and b becomes tile 1. The
        // doubled braces are fmt's escape for single ones.
        return fmt::format(
            R"({{"data": [7, {{"id": 1}}, {{"id": "a", "url": "{0}/json"}}, {{"id": "b", "url": "{0}/pictures/wall/b.jpg"}}]}})",
            url);
    });
    OpenCategories();
    for (int category : {0, 1, 2}) {
        const LogCapture log;
        TapTile(category);
        EXPECT_THAT(log.text(Log::Level::Error), HasSubstr("index.php"));
        EXPECT_EQ(Driver::Find("objResting") != nullptr, category < 2);
        EXPECT_EQ(Driver::Find<UIViewLoading>(), nullptr);
        if (category == 2) {
            EXPECT_THAT(log.text(Log::Level::Error), HasSubstr("/json"));
            // The tile stays in the list but its card is hidden, so the pictures after it keep
            // their index.
            EXPECT_FALSE(Tile(0).objCard->activeSelf());
            EXPECT_TRUE(Tile(1).rawImagePic->texture);
        }
        game->Tap("btnBack");
        game->Wait(Input::kScreenHoldSeconds);
    }

    options.settings.Set("services", "");
    OpenCategories();
    EXPECT_TRUE(Driver::Find("objResting"));
}

TEST_F(NetImageTest, ALongListKeepsOnlyWhatItsScreenShows) {
    // A malformed entry is left out and the next takes its place; the rest of the answer is never kept.
    std::string categories = R"({"items":[{"cid":"0"})";
    for (int i = 1; i < 200'000; ++i) categories += fmt::format(R"(,{{"cat":"c{0}","cid":"{0}"}})", i);
    services.Answer("/pintu/common/netimage/image_channel_360*", categories + "]}");
    services.Route("/index.php", [](const ServiceRequest&) {
        // Sends 1000 entries whatever count is asked for, so the limit has to be kept on the
        // receiving side.
        std::string pictures = R"({"data":[)";
        for (int i = 0; i < 1000; ++i)
            pictures += fmt::format(R"({}{{"id":"{}","url":"http://p/{}"}})", i ? "," : "", i, i);
        return ServiceReply(pictures + "]}");
    });
    OpenCategories();
    const auto& shown = Screen().list.listItem();
    EXPECT_EQ(shown.size(), NetImageParse360::kMostCategories);
    EXPECT_EQ(shown.front().cid, "1");
    EXPECT_EQ(shown.back().cid, std::to_string(NetImageParse360::kMostCategories));
    TapTile(0);
    EXPECT_EQ(Screen().list.listItem().size(), NetImageParse360::kMostPictures);
    EXPECT_THAT(services.requests("/index.php").at(0).target, HasSubstr("&count=96&"));
}

TEST_F(NetImageTest, AListThatTricklesOrNeverComesEndsInTheRestingNote) {
    options.settings.Set("kids", "false");
    // Below 1024 bytes a second for 1 second a transfer is given up; set before the scene, so that
    // the first request is already under it.
    launch.beforeScene = [] { HttpClient::main().speedFloor = {.bytesPerSecond = 1024, .seconds = 1}; };
    const std::string categories = "/pintu/common/netimage/image_channel_360.json";
    for (const std::string& path : {categories, std::string("/index.php")}) {
        for (const auto how : {Misbehaviour::Trickle, Misbehaviour::Silent}) {
            SCOPED_TRACE(fmt::format("{} {}", path, static_cast<int>(how)));
            services.Misbehave(path, how);
            const auto start = std::chrono::steady_clock::now();
            OpenCategories();
            // The category list has to come through here, since the picture list is asked for by
            // tapping one of its tiles.
            if (path != categories) TapTile(0);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            EXPECT_TRUE(Driver::Find("objResting"));
            EXPECT_EQ(Driver::Find<UIViewLoading>(), nullptr);
            // Well before the requests' own time limit of 30 s.
            EXPECT_LT(took.count(), 10);
            // The server outlives the round, so without this the fault would stay: the categories
            // would still fail when it is the turn of the picture list.
            services.Misbehave(path, Misbehaviour::None);
        }
    }
}

}  // namespace
}  // namespace pintu
