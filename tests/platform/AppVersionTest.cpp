/*
 * Checks how the app learns whether a newer version is out and whether its own build is still
 * under review. A test prepares the answers of LoopbackServices, StartAs opens a clean profile as
 * the build of one store, and Check runs one parse and waits for its finish. The outcome is read
 * from AppVersion, from the stored flag and from the requests that the services received. The
 * services outlive each restart of the game, and so do their answers and the record of requests.
 */
#include "app/Common.h"
#include "app/ItemInfo.h"
#include "platform/version/AppVersion.h"
#include "platform/version/AppVersionHuawei.h"
#include "platform/version/AppVersionMaker.h"
#include "platform/version/CompareVersions.h"
#include "services/LoopbackServices.h"
#include "support/GameTest.h"
#include "uikit/AppSceneBase.h"

namespace pintu {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// True in the preferences once the review is over; a build still under review has it false.
constexpr const char* kFlag = AppVersion::STRING_KEY_APP_CHECK_FINISHED;
constexpr const char* kAppInfo = "/api/publish/v2/app-info";

TEST(CompareVersionsTest, NumbersByValueAndOtherTextsAsInADictionary) {
    // Parts are compared as numbers of any length, and a missing part counts as zero. A version
    // with other characters is compared as text, ignoring case: `v1.9` comes after `v1.10` because
    // 9 follows 1. A sign such as `<` sorts before the digits, although its ASCII code is higher.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.0.9", "1.0.10", -1}, {"1.0.0", " 1.0.0\n", 0}, {"1.0", "1.00.0", 0},
        {"2", "1.9.9", 1},       {"1.0", "1.0.1", -1},     {"1.9", "1.100000000000000000000000", -1},
        {"v1.9", "v1.10", 1},    {"1.0a", "1.0B", -1},     {"1.0.0", "<html>", 1},
    };
    for (const auto& [a, b, order] : cases) {
        EXPECT_EQ(CompareVersions(a, b), order) << a << " against " << b;
        EXPECT_EQ(CompareVersions(b, a), -order) << b << " against " << a;
    }
}

class AppVersionTest : public GameTest {
protected:
    // The base class and `services` are both constructed before this body runs, so the address is
    // in the settings ahead of the first start.
    AppVersionTest() { options.settings.Set("services", services.url()); }

    /// Starts on a fresh profile, as an Android channel, "ios" or "win".
    void StartAs(const std::string& build, const std::string& version = "1.0.9") {
        // A running game holds its data folder, so it is stopped before the folder is removed.
        Stop();
        files::Remove(options.dataFolder);
        options.flags = {
            .isAndroid = build != "ios" && build != "win", .isiOS = build == "ios", .isWinUWP = build == "win"};
        options.settings.channel = build;
        options.settings.version = version;
        StartBare();
    }

    // The count catches a finish that does not come within the wait as well as one that comes
    // twice.
    void Check() {
        int finishes = 0;
        AppVersion::main().callbackFinished = {AppVersion::main(), [&](AppVersion&) { ++finishes; }};
        AppVersion::main().StartParseVersion();
        game->Wait(0.1);
        EXPECT_EQ(finishes, 1);
    }

    LoopbackServices services;
};

TEST_F(AppVersionTest, EachStoresReplyDecidesUpdateAndReview) {
    enum Outcome { Current, Update, UnderReview };
    // Answers that no store sends, up to the largest that is let through, are not read at all: one of more values than
    // any answer needs, and a long one.
    std::string tinyValues = "[0";
    // With the leading 0 this makes 100,001 values. If the reply were read, its 1.1 would be newer
    // than the running 1.0.9 and give Update, so the expected Current shows that it was not.
    for (int i = 0; i < 100'000; ++i) tinyValues += ",0";
    tinyValues += "]";
    const std::string bulkyVersion = R"({"version": "1.1", "rest": )" + tinyValues + "}";
    const std::string longResults =
        R"({"results": [{"version": "1.1", "releaseNotes": ")" + std::string(30 << 20, 'n') + "\"}]}";
    // A store version above the running one means Update, and one below it means that this build
    // is not out yet, so UnderReview. The 0.1 sent with status 500 must not be read, or it would
    // put 1.0.9 under review. When Huawei's version equals the running one, releaseState decides:
    // 0 gives Current, 1 gives UnderReview.
    const struct {
        const char* build;
        const char* running;
        const char* path;
        ServiceReply reply;
        Outcome outcome;
    } cases[] = {
        {"oppo", "1.0.9", "/AppVersion_oppo", {"1.0.10\n"}, Update},
        {"vivo", "1.0.10", "/AppVersion_vivo", {"1.0.9"}, UnderReview},
        {"vivo", "1.0.9", "/AppVersion_vivo", {"0.1", "text/plain", 500}, Current},
        {"xiaomi", "1.0.9", "/AppVersion_xiaomi", {"1.0.9"}, Current},
        {"taptap", "1.0.9", "/AppVersion_taptap", {"2.0"}, Update},
        {"gp",
         "0.9",
         "/store/apps/details",
         {R"(,"0" AF_initDataCallback({key: 'ds:7',"0" data:function(),"1.0")"},
         Update},
        {"gp", "1.0.9", "/store/apps/details", {R"(data:function(),"0.1")"}, Current},
        {"360", "1.0.9", "/AppVersion", {R"({"version": "1.1"})"}, Update},
        {"360", "1.0.9", "/AppVersion", {"<html>"}, Current},
        {"360", "1.0.9", "/AppVersion", {bulkyVersion}, Current},
        {"ios", "1.0", "/cn/lookup", {R"({"results": [{"version": "1.1"}]})"}, Update},
        {"ios", "1.0", "/cn/lookup", {R"({"results": []})"}, UnderReview},
        {"ios", "1.1", "/cn/lookup", {longResults}, Current},
        {"ios", "1.1", "/cn/lookup", {R"({"results": 7})"}, Current},
        {"huawei", "1.2", kAppInfo, {R"({"appInfo": {"versionNumber": "1.2", "releaseState": 0}})"}, Current},
        {"huawei", "1.2", kAppInfo, {R"({"appInfo": {"versionNumber": "1.2", "releaseState": 1}})"}, UnderReview},
        {"huawei", "0.9", kAppInfo, {R"({"appInfo": {"releaseState": 1}})"}, Update},
        {"huawei", "1.0.0", kAppInfo, {"{}"}, UnderReview},
    };
    for (const auto& test : cases) {
        // The body is cut to 80 characters because one of them runs to 30 MB.
        SCOPED_TRACE(fmt::format("{} {} {}", test.build, test.running, test.reply.body->substr(0, 80)));
        services.Answer(test.path, test.reply);
        StartAs(test.build, test.running);
        Check();
        // Only the last request is compared, since Huawei's build asks for a token before it asks
        // for the version.
        EXPECT_EQ(services.requests().back().path, test.path);
        EXPECT_EQ(AppVersion::main().appNeedUpdate(), test.outcome == Update);
        // Update ends the review just as Current does, so the flag stays false for UnderReview
        // alone.
        EXPECT_EQ(Common::GetBool(kFlag), test.outcome != UnderReview);
    }
}

TEST_F(AppVersionTest, WindowsAsksNobody) {
    StartAs("win");
    Check();
    EXPECT_TRUE(Common::GetBool(kFlag));
    EXPECT_TRUE(services.requests().empty());
}

TEST_F(AppVersionTest, XiaomiReviewEndsWithTheAdFreeDays) {
    StartAs("xiaomi");
    Check();
    EXPECT_FALSE(Common::GetBool(kFlag));
    // Thirty days are 2,592,000,000 ms, more than a signed 32-bit integer holds, hence the
    // int64_t. The store's answer is the same as before, so the passing of time is what ends the
    // review.
    Clock::main().SetLocalTimeMs(Clock::main().localTimeMs() + int64_t{30} * 86'400'000);
    Check();
    EXPECT_TRUE(Common::GetBool(kFlag));
}

TEST_F(AppVersionTest, ReviewedHuaweiBuildAsksTheMakerNextEvenWithoutAToken) {
    services.Answer("/AppVersion_taptap", {"2.0"});
    options.settings.package = "a&b";
    for (const auto refusal : {Misbehaviour::Garbage, Misbehaviour::ErrorStatus, Misbehaviour::CutConnection}) {
        SCOPED_TRACE(static_cast<int>(refusal));
        services.Misbehave("/api/oauth2/v1/token", refusal);
        // Requests of earlier rounds are still on record, so the count is taken before this start
        // and compared with the one after it.
        const size_t asked = services.requests(kAppInfo).size();
        StartAs("huawei");
        // The flag has to be set after StartAs, which removes the stored preferences.
        Common::SetBool(kFlag, true);
        Check();
        EXPECT_TRUE(AppVersion::main().appNeedUpdate());
        // Left unescaped, the & would end the value and the service would see just `a`.
        EXPECT_EQ(services.requests().back().Query("package"), "a&b");
        // A version request without a token could only be refused.
        EXPECT_EQ(services.requests(kAppInfo).size(), asked);
    }
}

TEST_F(AppVersionTest, AppStoreReplyGivesTheNoteAndOnlyAWebPage) {
    // A link to a file leaves strUrlAppstore empty, while the note of the same reply is still
    // taken.
    for (const std::string page : {"https://store.example/app", "file:///etc/passwd"}) {
        services.Answer("/cn/lookup",
                        R"({"results": [{"version": "2", "releaseNotes": "Cats", "trackViewUrl": ")" + page + "\"}]}");
        StartAs("ios");
        EXPECT_EQ(AppVersion::main().strUpdateNote(), "A new version is ready!");
        Check();
        EXPECT_EQ(AppVersion::main().strUpdateNote(), "Cats");
        EXPECT_EQ(AppVersion::main().strUrlAppstore(), page.starts_with("https") ? page : "");
        EXPECT_THAT(AppVersion::main().strUrlComment(), StartsWith(services.url() + "/cn/app/id"));
    }
}

TEST_F(AppVersionTest, ReadsWebPages) {
    StartAs("huawei");
    // A finished web page arrives as a message to the scene's object and is passed on to Huawei's
    // reader. Its 3.0 is newer than the running 1.0.9, so an update is due without any call to
    // Check.
    game->Reply(Driver::Find<AppSceneBase>()->object().name, "OnWebViewDidFinish", R"({"version": "3.0"})");
    game->Wait(0.1);
    EXPECT_TRUE(AppVersionHuawei::main().appNeedUpdate);

    // The parser is fed directly, with no request. It trims the note and takes the version from
    // the span that follows `softwareVersion`.
    AppVersionTaptap taptap;
    taptap.ParseDataFromWeb(
        R"(<div id="app-log"> Cats </div>softwareVersion<span class="info-item-content">1.2</span>)");
    EXPECT_EQ(taptap.strUpdateNote, "Cats");
    EXPECT_EQ(taptap.strVersionStore, "1.2");
}

TEST_F(AppVersionTest, ReviewOpensTheStoreAppElseItsWebPage) {
    options.settings.package = "a&b";
    StartAs("xiaomi");
    // Nothing answers startActivity with true yet, so the store app counts as not opened and the
    // web page follows.
    AppVersion::main().GotoComment();
    const HostCall intent = game->host().CallsTo("startActivity").at(0);
    EXPECT_EQ(intent.Arg<std::string>(1), "market://details?id=a%26b");
    EXPECT_EQ(intent.Arg<std::string>(2), "com.xiaomi.market");
    EXPECT_THAT(game->host().OpenedLinks(), ElementsAre(services.url() + "/details?id=a%26b"));

    // Emptying the record leaves only links opened from here on. With startActivity answering
    // true, GotoComment adds none, so the single link at the end is the review page of the
    // `taptap` item.
    game->host().TakeCalls();
    game->host().Script(intent.className, intent.method, [](const HostCall&) { return true; });
    AppVersion::main().GotoComment();
    ItemInfo taptap;
    taptap.source = "taptap";
    AppVersion::main().DoComment(taptap);
    EXPECT_THAT(game->host().OpenedLinks(), ElementsAre(testing::MatchesRegex(".*/app/[^/]+/review")));
}

}  // namespace
}  // namespace pintu
