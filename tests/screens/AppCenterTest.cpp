#include "app/Common.h"
#include "app/media/HttpRequest.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "screens/appcenter/MoreViewController.h"
#include "screens/appcenter/UIHomeAppCenter.h"
#include "services/LoopbackServices.h"
#include "support/GameTest.h"
#include "uikit/AppSceneBase.h"
#include "uikit/SampleViewController.h"

namespace pintu {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class AppCenterTest : public GameTest {
protected:
    /// A build for "taptap" needs no review, and its store pages open as links.
    void StartOn(const char* channel, const char* kids) {
        options.settings.Set("services", services.url());
        options.settings.Set("channel", channel);
        options.settings.Set("kids", kids);
        StartBare();
        AppSceneBase::main()->SetRootViewController(SampleViewController::main());
    }
    void ShowOnPage(const std::string& path) {
        Prefab::Load(path)->Instantiate(SampleViewController::main().objController);
        game->Wait(0.5);
    }
    UIMoreAppController& ShowMore() {
        MoreViewController::main().Show();
        game->Wait(1);
        return *MoreViewController::main().ui;
    }
    static std::string Entry(const std::string& title, const std::string& package,
                             const std::string& appIds = R"("taptap": "1")",
                             const std::string& url = "http://store/1") {
        return fmt::format(
            R"({{"pic": "p", "icon": "i", "title": "{}", "PACKAGE": {{"android": "{}"}}, "APPID": {{{}}}, "URL": {{"android": "{}"}}}})",
            title, package, appIds, url);
    }

    LoopbackServices services;
};

TEST_F(AppCenterTest, TheListKeepsOnlyOtherAppsThatThisChannelHas) {
    StartOn("taptap", "true");
    const std::string own = Common::GetAppPackage();
    const std::string list = R"({"app": [)" + Entry("First", "a.b") + "," + Entry("Self", own) + "," +
                             Entry("Pad", own + ".pad") + "," + Entry(Common::GetAppName(), "c.d") + "," +
                             Entry("", "c.d") + "," + Entry("NoLink", "c.d", R"("taptap": "1")", " ") + "," +
                             Entry("Elsewhere", "c.d", R"("oppo": "1")") + "," + Entry("Last", "e.f") + "]}";
    const auto titles = [&](MoreAppParser::ListKind kind) {
        std::string joined;
        for (const ItemInfo& app : MoreAppParser::parserJson(list, kind)) joined += app.title + " ";
        return joined;
    };
    EXPECT_EQ(titles(MoreAppParser::ListKind::AppCenter), "First Last ");
    EXPECT_EQ(titles(MoreAppParser::ListKind::Banner), "First Elsewhere Last ");
}

TEST_F(AppCenterTest, ALongListKeepsTheFirstAppsThatSuitAndReadsNoFurther) {
    StartOn("taptap", "true");
    // The entries that do not suit are not counted; a malformed one past those that are kept is never read.
    std::string list = R"({"app": [)" + Entry("Self", Common::GetAppPackage());
    for (size_t i = 0; i < MoreAppParser::kMostApps; ++i) list += "," + Entry(fmt::format("App {}", i), "a.b");
    list += R"(, {"title": "Malformed"}]})";
    const MoreAppParser::Apps apps = MoreAppParser::parserJson(list);
    ASSERT_EQ(apps.size(), MoreAppParser::kMostApps);
    EXPECT_EQ(apps.front().title, "App 0");
    EXPECT_EQ(apps.back().title, fmt::format("App {}", MoreAppParser::kMostApps - 1));

    services.Answer("/talvex/app_center/applist_moreapp_kids.json", list);
    EXPECT_EQ(ShowMore().list.listItem().size(), MoreAppParser::kMostApps);
}

TEST_F(AppCenterTest, TheParserReadsAListThroughEitherClientAndTellsOfAFailure) {
    StartOn("taptap", "true");
    services.Answer("/talvex/missing.json", ServiceReply::Error(404));
    const std::string list = services.url() + "/talvex/app_center/applist_moreapp_kids.json";
    const std::string missing = services.url() + "/talvex/missing.json";
    MoreAppParser parser;
    std::vector<std::string> heard;
    parser.callback = {parser, [&](const MoreAppParser::Apps& apps) { heard.push_back(apps.at(8).title); }};
    parser.callbackFailed = {parser, [&] { heard.push_back("failed"); }};
    for (const std::string& url : {list, missing}) {
        parser.startParserAppList(url);
        game->Wait(0.5);
        HttpRequest(parser, &MoreAppParser::OnHttpRequestFinished).Get(url);
        game->Wait(0.5);
    }
    EXPECT_THAT(heard, testing::ElementsAre("Sample 1008", "Sample 1008", "failed", "failed"));
    EXPECT_EQ(MoreAppParser::GetAppIdCur(), "1001");
}

TEST_F(AppCenterTest, InAKidsAppEveryStoreLinkStandsBehindTheGate) {
    StartOn("taptap", "true");
    const auto expectGateThenLink = [&](const Object& button, const std::string& page) {
        game->host().TakeCalls();
        game->Tap(button);
        game->Wait(0.5);
        game->Back();
        game->Wait(0.5);
        game->Tap(button);
        game->Wait(Input::kScreenHoldSeconds);
        EXPECT_THAT(game->host().OpenedLinks(), IsEmpty());
        const std::string question = Driver::TextOf("textMath");
        for (const char digit : std::to_string((question[0] - '0') * (question[2] - '0')))
            game->Tap(std::string("imageNum") + digit);
        game->Wait(2);
        EXPECT_THAT(game->host().OpenedLinks(), testing::ElementsAre(services.url() + page));
    };
    ShowOnPage("Prefab/AppCenter/UIHomeAppCenter");
    EXPECT_EQ(services.requests("/pictures/icon").size(), 3u);
    expectGateThenLink(Driver::Get("btnAppIcon1"), "/app/1001");
    ShowOnPage("Prefab/AppCenter/UIGameAppCenter");
    expectGateThenLink(Driver::Get("btnApp"), "/app/1000");
    expectGateThenLink(ShowMore().list.source()->GetItem(2)->object(), "/app/1002");
    game->Back();
    EXPECT_FALSE(MoreViewController::main().ui);
}

TEST_F(AppCenterTest, TheStripWaitsForTheReviewAndShowsOnlyIconsThatArrived) {
    services.Answer("/pictures/icon/1000.jpg", ServiceReply::Error(404));
    services.Answer("/pictures/icon/1001.jpg", {"no picture"});
    StartOn("taptap", "false");
    ShowOnPage("Prefab/AppCenter/UIHomeAppCenter");
    EXPECT_EQ(services.requests("/talvex/app_center/applist_home_quendal.json").size(), 1u);
    EXPECT_FALSE(Driver::Find("btnAppIcon0") || Driver::Find("btnAppIcon1"));
    game->Tap("btnAppIcon2");
    EXPECT_THAT(game->host().OpenedLinks(), testing::ElementsAre(services.url() + "/app/1002"));

    StartOn("xiaomi", "false");
    ShowOnPage("Prefab/AppCenter/UIHomeAppCenter");
    EXPECT_EQ(Driver::Find("UIHomeAppCenter"), nullptr);
}

TEST_F(AppCenterTest, ABadListIsLoggedAndLeavesTheRestingNote) {
    StartOn("taptap", "true");
    for (const std::string& body : {std::string("<html>"), std::string(R"({"app": 3})")}) {
        SCOPED_TRACE(body);
        services.Answer("/talvex/app_center/applist_moreapp_kids.json", body);
        const LogCapture log;
        EXPECT_THAT(ShowMore().list.listItem(), IsEmpty());
        EXPECT_THAT(log.text(Log::Level::Error), HasSubstr("app list"));
        EXPECT_TRUE(Driver::Find("objResting"));
        game->Tap("btnBack");
        EXPECT_FALSE(MoreViewController::main().ui);
    }
    EXPECT_THAT(services.requests("/talvex").at(0).Header("user-agent"), HasSubstr("iPhone"));
}

}  // namespace
}  // namespace pintu
