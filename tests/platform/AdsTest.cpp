/*
 * Puts the ad code through its rules for when an ad is asked for, which network is tried and what
 * is reported back. StartOn opens a game on one channel and leads both finish callbacks into
 * `results`; the tests then call AdKitCommon, or answer for the device with Reply and Script. What
 * was asked of the device is read from the calls that the host records. Calls and results pile up
 * until they are taken, so a test with several rounds empties them or looks for a different method
 * each round.
 */
#include "app/BannerHeights.h"
#include "app/Common.h"
#include "app/Config.h"
#include "app/MusicBgPlay.h"
#include "app/StoreBuild.h"
#include "app/media/HttpRequest.h"
#include "engine/core/Log.h"
#include "engine/time/Routine.h"
#include "games/GameManager.h"
#include "games/LevelManager.h"
#include "platform/ads/AdConfig.h"
#include "platform/ads/AdKitCommon.h"
#include "support/GameTest.h"

namespace pintu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Status = AdKitCommon::AdStatus;

class AdsTest : public GameTest {
protected:
    void StartOn(const std::string& channel) {
        options.settings.channel = channel;
        // A numbered folder gives each start its own stored data, so the review flag and the first
        // day of use of an earlier row cannot carry over.
        options.dataFolder = folder.path() / std::to_string(++profiles);
        StartBare();
        // Asking for AdConfig makes it register its networks now, so that TakeCalls drops those
        // calls and a test sees only its own.
        AdConfig::main();
        game->host().TakeCalls();
        ads().callbackFinish = ads().callbackAdVideoFinish = {
            ads(), [this](AdKitCommon::AdType, Status status, const std::string&) { results.push_back(status); }};
    }
    static AdKitCommon& ads() { return *AdKitCommon::main(); }
    std::vector<std::string> SourcesOf(const char* method) {
        std::vector<std::string> sources;
        for (const HostCall& call : game->host().CallsTo(method)) sources.push_back(call.Arg<std::string>(0));
        return sources;
    }

    int profiles = 0;
    std::vector<Status> results;
};

TEST_F(AdsTest, InterstitialsFollowTheChannelTheReviewAndTheDay) {
    // Oppo prepares an ad on day 1 but shows one only in the row for day 9. Huawei, held back for
    // 1 day, prepares nothing on day 1 and `gdt` on day 2, while the same hold leaves Xiaomi's ad
    // in place.
    const struct {
        const char* channel;
        bool isReviewed;
        int day, heldBackDays;
        std::vector<std::string> prepared;
        size_t shown;
    } cases[] = {
        {"oppo", true, 1, 0, {"oppo"}, 0},     {"oppo", true, 9, 0, {"oppo"}, 1},  {"xiaomi", false, 9, 0, {}, 0},
        {"xiaomi", true, 1, 1, {"xiaomi"}, 1}, {"huawei", true, 1, 0, {"gdt"}, 1}, {"huawei", true, 1, 1, {}, 0},
        {"huawei", true, 2, 1, {"gdt"}, 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} on day {}, held back for {}", test.channel, test.day, test.heldBackDays));
        StartOn(test.channel);
        Common::SetBool(StoreBuild::STRING_KEY_APP_CHECK_FINISHED, test.isReviewed);
        // Days of use count from 1, so day 9 moves the clock on by 8 days of 86,400,000 ms. The
        // sum below relies on this starting day.
        ASSERT_EQ(Common::GetDayIndexOfUse(), 1);
        Clock::main().SetLocalTimeMs(Clock::main().localTimeMs() + (test.day - 1) * 86'400'000LL);
        ads().adinsertNoadDay = test.heldBackDays;
        ads().InitAdInsert();
        ads().ShowAdInsert(100);
        EXPECT_EQ(SourcesOf("adIndsert_setAd"), test.prepared);
        EXPECT_EQ(game->host().CallsTo("adIndsert_show").size(), test.shown);
    }
}

TEST_F(AdsTest, NoAdIsAskedForBeforeTheStoreReviewIsOver) {
    StartOn("xiaomi");
    ads().InitAdBanner();
    ads().ShowAdVideo();
    EXPECT_THAT(SourcesOf("adBanner_setAd"), IsEmpty());
    EXPECT_THAT(game->host().CallsTo("show"), IsEmpty());
}

TEST_F(AdsTest, EachFailureTriesTheNextNetworkOnceAndThenReports) {
    const struct {
        const char *order, *setAd;
        std::function<void()> show;
    } kinds[] = {
        {"priority_banner", "adBanner_setAd", [] { ads().InitAdBanner(); }},
        {"priority_insert", "adIndsert_setAd", [] { ads().ShowAdInsertWithStep(3, true); }},
        {"priority_video", "setAd", [] { ads().ShowAdVideo(); }},
    };
    StartOn("xiaomi");
    Common::SetBool(StoreBuild::STRING_KEY_APP_CHECK_FINISHED, true);
    // Without this script the desktop grants the video, and there would be no failure to pass on
    // to the next network.
    game->host().Script("com.talvex.common.AdVideoCommon", "show",
                        [this](const HostCall&) { game->host().Reply(ads().object().name, "AdVideoDidFail"); });
    for (const auto& kind : kinds) {
        LogCapture otherListsMissing;
        // Trying begins at `xiaomi`, so `a` ahead of it is passed over. The second `xiaomi` has
        // had its turn and is skipped, which leaves `b` and `c`.
        const std::string file = fmt::format(
            R"({{"{}": [{{"source": "a"}}, {{"source": "xiaomi"}}, {{"source": "b"}}, {{"source": "xiaomi"}}, {{"source": "c"}}]}})",
            kind.order);
        AdConfig::main().adConfigParser.ReadPriorities(Json::Parse(file, "order"), "order");
        kind.show();
        game->Wait(0.5);
        EXPECT_THAT(SourcesOf(kind.setAd), ElementsAre("xiaomi", "b", "c"));
        // Three failed networks make one FAIL, not three. The exchange empties `results` for the
        // next kind.
        EXPECT_THAT(std::exchange(results, {}), ElementsAre(Status::FAIL));
    }
}

TEST_F(AdsTest, AnInterstitialEveryFewLevelsSkipsTheFirstAndIsNoted) {
    // An ad is due when the level is a multiple of the step: 6 with step 3 is, 7 is not. Level 0
    // would be one too, yet shows only with isAlways. A step of 0 has to work without a remainder
    // being taken, and shows the ad.
    const struct {
        int level, step;
        bool isAlways, isShown;
    } cases[] = {
        {0, 3, false, false}, {6, 3, false, true}, {7, 3, false, false}, {0, 3, true, true},
        {5, 0, false, true},  {5, 1, false, true}, {4, 2, false, true},  {5, 2, false, false},
    };
    StartOn("oppo");
    Clock::main().SetLocalTimeMs(Clock::main().localTimeMs() + 9 * 86'400'000LL);
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("level {}, step {}, always {}", test.level, test.step, test.isAlways));
        LevelManager::main().SetGameLevel(test.level);
        // The flag starts as the opposite of what is expected, so a call that left it untouched
        // would fail for shown and unshown rows alike.
        GameManager::main().isShowGameAdInsert = !test.isShown;
        ads().ShowAdInsertWithStep(test.step, test.isAlways);
        EXPECT_EQ(game->host().TakeCalls().size(), test.isShown ? 2u : 0u);
        EXPECT_EQ(GameManager::main().isShowGameAdInsert, test.isShown);
    }
}

TEST_F(AdsTest, TheLaterVideoFinishWaitsAFramePassesTheTextOnAndBringsTheMusicBack) {
    StartOn("oppo");
    std::vector<std::string> texts;
    ads().callbackAdVideoFinish = {
        ads(), [&](AdKitCommon::AdType, Status, const std::string& text) { texts.push_back(text); }};
    // The music is stopped first, so that finding it playing at the end proves the finish started
    // it again.
    MusicBgPlay::main()->Stop();
    StartRoutine(ads(), ads().AdVideoDidFinishMainThread("gdt"));
    EXPECT_TRUE(texts.empty());
    game->Wait(0.1);
    EXPECT_THAT(texts, ElementsAre("gdt"));
    EXPECT_TRUE(MusicBgPlay::main()->isPlaying());
}

TEST_F(AdsTest, TheAppsOwnNetworksAreAnnouncedFromTheFileOrTheWeb) {
    StartOn("oppo");
    AdConfigParser parser;
    std::vector<std::string> heard;
    // The sources are noted inside the callback because the list grows after it: three are heard,
    // but more than three are there once StartParseConfig returns.
    parser.callback = {ads(), [&heard](AdConfigParser& read) {
                           std::string sources;
                           for (const AdInfo& info : read.listPlatform) sources += info.source + " ";
                           heard.push_back(sources);
                       }};
    parser.StartParseConfig("");
    EXPECT_GT(parser.listPlatform.size(), 3u);

    const HttpRequest request(ads(), nullptr);
    // The parser adds to its list and keeps the first entry of a source, so networks left from one
    // answer would mix with those of the next.
    parser.listPlatform.clear();
    parser.OnHttpRequestFinished(request, true, R"({"platform": [{"source": "web"}, {"source": "gdt"}]})");
    parser.listPlatform.clear();
    parser.OnHttpRequestFinished(request, false, "<h1>Something went wrong</h1>");
    EXPECT_THAT(heard, ElementsAre("gdt oppo xiaomi ", "web gdt ", "gdt oppo xiaomi "));
}

TEST_F(AdsTest, TheDesktopGrantsARewardedVideo) {
    StartOn("oppo");
    ads().ShowAdVideo();
    game->Wait(0.1);
    EXPECT_THAT(results, ElementsAre(Status::START, Status::SUCCESFULL));
}

TEST_F(AdsTest, ABannerReplyReservesAQuarterMoreThanItsHeight) {
    StartOn("oppo");
    const BannerHeights& heights = BannerHeights::main();
    // A height of 50 gives 62.5, kept as 62, and a reply without a size has to end at 62 as well.
    // On the canvas that is 62 * 2048 / 960, about 132.27.
    for (const char* reply : {"320:50", "no size"}) {
        game->Reply(ads().object().name, "AdBannerDidReceiveAd", reply);
        EXPECT_EQ(heights.heightAdScreen(), 62);
        EXPECT_NEAR(heights.heightAdCanvas(), 62 * 2048.0 / 960, 0.01);
    }
    game->Reply(ads().object().name, "AdBannerDidReceiveAd", "0:x");
    EXPECT_EQ(heights.heightAdWorld(), 0);
    EXPECT_EQ(results.size(), 2u);
}

TEST_F(AdsTest, EveryBuildHasItsFilesAndRegistersSevenKeysForEachNetwork) {
    for (const Platform2& flags : {Platform2::Android(), Platform2::Editor(), {.isAndroid = false, .isWinUWP = true}}) {
        for (const PixelSize size : {kPortrait, kLandscape}) {
            options.size = size;
            StartBare();
            // The flags are replaced before AdConfig is asked for, so that its files are read
            // under them.
            Platform2::main() = flags;
            LogCapture log;
            const size_t networks = AdConfig::main().adConfigParser.listPlatform.size();
            EXPECT_EQ(log.text(Log::Level::Error), "");
            EXPECT_EQ(game->host().CallsTo("InitPlatform").size(), 7 * networks);
        }
    }
}

TEST(AdConfigParserTest, TheFirstEntryOfASourceWins) {
    AdConfigParser parser;
    LogCapture log;
    // The entry whose source is the number 5 is left out and the later `a` does not replace the
    // first. Two remain: `a` with `app`, and `b`, whose absent video key reads as "0".
    parser.ReadPlatforms(Json::Parse(R"({"platform": [{"source": "a", "appid": "app"}, {"source": 5}]})", ""),
                         "app.json");
    parser.ReadPlatforms(Json::Parse(R"({"platform": [{"source": "a", "appid": "common"}, {"source": "b"}]})", ""), "");
    ASSERT_EQ(parser.listPlatform.size(), 2u);
    EXPECT_EQ(parser.listPlatform[0].appid, "app");
    EXPECT_EQ(parser.listPlatform[1].key_video, "0");
    EXPECT_THAT(log.text(), testing::HasSubstr("app.json"));
}

}  // namespace
}  // namespace pintu
