#include "app/AppRes.h"
#include "app/Common.h"
#include "app/FileUtil.h"
#include "app/TextureCache.h"
#include "dialogs/chooser/ShareViewController.h"
#include "dialogs/chooser/UIChooserCellItem.h"
#include "games/GameViewController.h"
#include "games/pintu/PintuSetup.h"
#include "host/HostKit.h"
#include "platform/ads/AdFacades.h"
#include "screens/home/UIHomeDefault.h"
#include "screens/home/UIHomePintu.h"
#include "screens/home/UIHomeSideBar.h"
#include "screens/home/UIHomeTopBar.h"
#include "services/LoopbackServices.h"
#include "support/EditedContent.h"
#include "support/GameTest.h"
#include "support/Player.h"
#include "uikit/popup/ViewAlertManager.h"

namespace pintu {

namespace {

using testing::SizeIs;

class HomeTest : public GameTest {
protected:
    /// The names of the buttons that a bar shows, without their "btn".
    static std::string ButtonsOf(std::string_view bar) {
        std::string names;
        for (const Object* button : Driver::Get(bar).children()) {
            if (button->activeSelf()) names += (names.empty() ? "" : " ") + button->name.substr(3);
        }
        return names;
    }

    static bool IsLit(std::string_view button) {
        const TexturePtr& face = Driver::Get(button).GetComponent<UIButton>()->imageBg->image->sprite.texture;
        return face == TextureCache::main().LoadByKey("BtnBg");
    }

    void TapAndWait(std::string_view name) {
        game->Tap(name);
        game->Wait(1);
    }

    void StartAtDefaultHome(const EditedContent& content) {
        content.Remove("Resources/App/Prefab/Home/UIHomepintu.prefab");
        content.Remove("Resources/AppCommon/Prefab/Home/UIHomepintu.prefab");
        launch.beforeScene = [] { Common::SetBool("KEY_DISABLE_UIPRIVACY", true); };
        Start();
    }
};

TEST_F(HomeTest, ChannelReviewAndEditionDecideWhichButtonsShow) {
    const std::string all = "Music Sound Setting More Share", noMore = "Music Sound Setting Share";
    const struct {
        std::string edition, channel;
        bool isReviewed, isForKids;
        /// Whether the host has an ad network that plays videos; this build's has none.
        bool playsVideos;
        std::string center, side;
        bool hasAppCenter;
    } cases[] = {
        {"picture", "taptap", false, true, true, "Play Learn Photo Camera NetImage AdVideo", all, true},
        {"picture", "huawei", true, true, true, "Play Learn Photo Camera NetImage AdVideo", noMore, true},
        {"picture", "huawei", true, true, false, "Play Learn Photo Camera NetImage", noMore, true},
        {"picture", "gp", true, false, true, "Play Photo Camera NetImage", noMore, false},
        {"picture", "huawei", false, true, true, "Play Learn", noMore, false},
        {"picture", "huawei", false, false, true, "Play", noMore, false},
        {"word", "taptap", false, true, true, "Play Learn AdVideo", all, true},
        {"word", "taptap", false, true, false, "Play Learn", all, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.edition + " on " + each.channel + (each.playsVideos ? " with videos" : ""));
        options.edition = each.edition;
        options.settings.channel = each.channel;
        options.settings.kids = each.isForKids;
        launch.beforeScene = [&] {
            Common::SetBool("app_check_finished", each.isReviewed);
            if (!each.playsVideos) return;
            static_cast<RecordingKit&>(HostKit::main()).Script(AdVideo::JAVA_CLASS_AD, "canShow", [](const HostCall&) {
                return true;
            });
        };
        StartAtHome();
        EXPECT_EQ(ButtonsOf("uiHomeCenterBar"), each.center);
        EXPECT_EQ(ButtonsOf("uiHomeSideBar"), each.side);
        EXPECT_EQ(Driver::Find("UIHomeAppCenter") != nullptr, each.hasAppCenter);
    }
}

TEST_F(HomeTest, NothingOverlapsOrLeavesTheScreenAtAnyShape) {
    const LoopbackServices services;
    options.settings.Set("services", services.url());
    StartAtHome();
    ASSERT_TRUE(Driver::Find("btnAppIcon2"));
    for (const PixelSize size : {PixelSize(480, 800),
                                 {450, 1000},
                                 {768, 1024},
                                 {800, 800},
                                 {1024, 768},
                                 {1000, 450},
                                 {2400, 1080},
                                 {3200, 800},
                                 {800, 3200},
                                 {900, 3000}}) {
        game->Resize(size);
        game->Wait(0.5);
        std::vector<const Object*> parts{&Driver::Get("imageBgName")};
        for (const UIButton* button : Driver::FindAll<UIButton>()) parts.push_back(&button->object());
        for (const Object* part : parts) {
            SCOPED_TRACE(part->name + " at " + ToString(Vector2(size)));
            const Rect area = *Driver::RectOf(*part), screen = Rect::FromCorners({0, 0}, size);
            EXPECT_TRUE(screen.Contains(area.min()) && screen.Contains(area.max()));
            for (const Object* other : parts) {
                EXPECT_TRUE(other == part || area.Intersection(*Driver::RectOf(*other)).empty()) << other->name;
            }
        }
    }
}

TEST_F(HomeTest, TheBackgroundKeepsWhatTheScreenShowsOfItAndCoversEveryShape) {
    StartAtHome();
    const RawImage& background = *Driver::Find<UIHomeBase>()->imageBg;
    const Bitmap whole =
        DecodePicture(FileUtil::ReadDataAsset(AppRes::IMAGE_HOME_BG).value(), "the background").value();
    const auto covers = [&](PixelSize size) {
        const Rect shown = *Driver::RectOf(background.object());
        return shown.Contains({0.5f, 0.5f}) && shown.Contains(Vector2(size) - 0.5f);
    };
    // A window dragged to another size is cut to once it keeps a size, not at every step.
    const TexturePtr first = background.texture;
    for (const PixelSize step : {PixelSize(700, 600), {800, 500}, {900, 450}}) {
        game->Resize(step);
        game->Wait(0.2);
    }
    EXPECT_EQ(background.texture, first);
    game->Wait(0.3);
    EXPECT_NE(background.texture, first);
    EXPECT_NEAR(background.texture->size().x / background.texture->size().y, 2, 0.01);

    for (const PixelSize size : {PixelSize(540, 960), {1024, 640}, {3200, 800}, {800, 800}, {800, 3200}}) {
        SCOPED_TRACE(ToString(Vector2(size)));
        game->Resize(size);
        // While a window is resized the part kept covers it, a little enlarged; once it rests the part fits.
        game->Wait(0.1);
        EXPECT_TRUE(covers(size));
        game->Wait(0.5);
        const Vector2 kept = background.texture->size();
        EXPECT_NEAR(kept.x / kept.y, static_cast<float>(size.x) / size.y, 2 / kept.y);
        EXPECT_TRUE(kept.x == whole.width || kept.y == whole.height) << ToString(kept);
        EXPECT_TRUE(covers(size));
        const Rect shown = *Driver::RectOf(background.object());
        EXPECT_NEAR(shown.width, static_cast<float>(size.x), 2);
        EXPECT_NEAR(shown.height, static_cast<float>(size.y), 2);
    }
}

TEST_F(HomeTest, TheStartAdComesOncePerRunAndOnLaterReturnsFromTheBackground) {
    Start();
    game->host().Ignore("com.talvex.common.AdInsertCommon",
                        {"adIndsert_show"});  // A failure would try the next network.
    TapAndWait("btnYes");
    const auto ads = [this] { return game->host().CallsTo("adIndsert_show").size(); };
    EXPECT_EQ(ads(), 1u);
    TapAndWait("btnPlay");
    TapAndWait("btnBack");
    EXPECT_EQ(ads(), 1u);
    for (const size_t expected : {1, 2}) {
        game->SetPaused(true);
        game->SetPaused(false);
        EXPECT_EQ(ads(), expected);
    }
}

TEST_F(HomeTest, BackAsksBeforeQuitting) {
    StartAtHome();
    for (const bool isYes : {false, true}) {
        game->Back();
        game->Wait(1);
        TapAndWait(isYes ? "btnYes" : "btnNo");
        EXPECT_EQ(game->engine().isQuitting(), isYes);
    }
}

TEST_F(HomeTest, AnUpdateIsOfferedOnOneChannelOnlyFromTheFourthDay) {
    const LoopbackServices services;
    options.settings.Set("services", services.url());
    options.settings.channel = "xiaomi";
    options.settings.version = "0.9";
    options.settings.kids = false;  // Else the parent gate stands before the store.
    StartAtHome();
    for (int day = 2; day <= 4; ++day) {
        EXPECT_FALSE(Driver::Find("UIViewAlert"));
        Clock::main().SetLocalTimeMs(Clock::main().localTimeMs() + 86'400'000);
        TapAndWait("btnPlay");
        TapAndWait("btnBack");
    }
    TapAndWait("btnYes");
    EXPECT_THAT(game->host().OpenedLinks(), SizeIs(1));
}

TEST_F(HomeTest, AnUpdateIsOfferedOnceInARunAndNoOrBackLeaveItForLater) {
    const LoopbackServices services;
    options.settings.Set("services", services.url());
    options.settings.channel = "taptap";
    options.settings.version = "0.9";
    for (const bool isBack : {false, true}) {
        SCOPED_TRACE(isBack ? "Back" : "No");
        StartAtHome();
        // The check answers while the first home view is on screen; the next one offers the update.
        TapAndWait("btnPlay");
        TapAndWait("btnBack");
        const Handle<UIViewAlert> offer = ViewAlertManager::main().ui;
        ASSERT_TRUE(offer);
        EXPECT_EQ(Driver::TextOf(offer->textTitle->object()), "New Version");
        if (isBack) {
            game->Back();
            game->Wait(1);
        } else {
            TapAndWait("btnNo");
        }
        for (int turn = 0; turn < 2; ++turn) {
            EXPECT_FALSE(Driver::Find("UIViewAlert"));
            EXPECT_FALSE(Driver::Find("UIParentGate"));
            TapAndWait("btnPlay");
            TapAndWait("btnBack");
        }
        EXPECT_THAT(game->host().OpenedLinks(), testing::IsEmpty());
        EXPECT_FALSE(game->engine().isQuitting());
    }
}

TEST_F(HomeTest, TheSideBarAnswersTheExitAndUpdateAlertsAsTheHomeViewDoes) {
    const LoopbackServices services;
    options.settings.Set("services", services.url());
    options.settings.channel = "taptap";
    options.settings.version = "0.9";
    options.settings.kids = false;
    struct Case {
        const char* keyName;
        bool isYes, quits, opensStore;
    };
    for (const auto& [keyName, isYes, quits, opensStore] : {
             Case{"STR_KEYNAME_VIEWALERT_EXIT_APP", true, true, false},
             Case{"STR_KEYNAME_VIEWALERT_EXIT_APP", false, false, false},
             Case{"STR_KEYNAME_VIEWALERT_UPDATE_VERSION", true, false, true},
             Case{"STR_KEYNAME_VIEWALERT_UPDATE_VERSION", false, false, false},
             Case{"STR_KEYNAME_VIEWALERT_OTHER", true, false, false},
         }) {
        SCOPED_TRACE(fmt::format("{} {}", keyName, isYes));
        StartAtHome();
        if (Driver::Find("UIViewAlert")) TapAndWait("btnNo");  // The home view's own offer of the update.
        ViewAlertManager::main().ShowFull("", "", "yes", "no", true, keyName,
                                          {*Driver::Find<UIHomeSideBar>(), &UIHomeSideBar::OnUIViewAlertFinished});
        game->Wait(1);
        TapAndWait(isYes ? "btnYes" : "btnNo");
        EXPECT_EQ(game->engine().isQuitting(), quits);
        EXPECT_EQ(game->host().OpenedLinks().size(), opensStore ? 1u : 0u);
    }
}

TEST_F(HomeTest, TheMusicButtonFollowsItsSwitchAlsoWhenTheSettingsChangedIt) {
    StartAtHome();
    TapAndWait("btnMusic");
    EXPECT_FALSE(Common::GetBool("KEY_BACKGROUND_MUSIC"));
    EXPECT_FALSE(IsLit("btnMusic"));
    EXPECT_TRUE(IsLit("btnSound"));

    TapAndWait("btnSetting");
    Common::SetBool("KEY_BACKGROUND_MUSIC", true);
    game->Back();
    EXPECT_TRUE(IsLit("btnMusic"));
}

TEST_F(HomeTest, APickedPhotoOpensTheGameAndAnythingElseChangesNothing) {
    StartAtHome();
    TapAndWait("btnCamera");
    game->Pick(folder.Write("notes.png", "no picture"));
    game->Wait(1);
    // The options panel of a game has a photo button too, so the next tap proves nothing unless the home is still up.
    EXPECT_FALSE(GameViewController::gameBase()) << "a file that is no picture opened the game";
    EXPECT_TRUE(Driver::Find<UIHomePintu>());
    EXPECT_EQ(PintuSetup::main().imageSource, PintuSetup::ImageSource::GAME_INNER);
    EXPECT_FALSE(PintuSetup::main().texGamePic);
    TapAndWait("btnYes");
    TapAndWait("btnPhoto");
    game->Pick(folder.Write("photo.png", EncodePng(Bitmap(64, 48, PixelFormat::RGB24))));
    game->Wait(1);
    EXPECT_TRUE(GameViewController::gameBase());
    EXPECT_EQ(PintuSetup::main().imageSource, PintuSetup::ImageSource::SYSTEM_IMAGE_LIB);
    EXPECT_EQ(PintuSetup::main().texGamePic->width(), 64);
}

TEST_F(HomeTest, TheDefaultViewWrapsALongNameAndIgnoresPlayUntilItHasArrived) {
    const EditedContent content(options);
    content.Write("Resources/ConfigData/language/language.csv", "KEY,CN,EN\nAPP_NAME,名,The Big Book of Jigsaws\n");
    StartAtDefaultHome(content);
    EXPECT_EQ(Driver::Get("imageBgName").rect()->height(), 4 * 128);

    TapAndWait("btnPlay");
    game->Back();
    Driver::Find<UIHomeDefault>()->OnClickBtnPlay();
    EXPECT_FALSE(Driver::Find("UIPlaceController"));
    game->Wait(0.4);
    const float rest = Driver::Find<ActionHomeBtn>()->ptNormal.y;
    const UiRect& play = *Driver::Get("btnPlay").rect();
    for (const float side : {1.f, -1.f, 1.f}) {
        game->Wait(1.1);
        EXPECT_NEAR(play.anchoredPosition.y, rest + side * play.height() / 10, 4);
        game->Wait(1.3);
    }
}

TEST_F(HomeTest, TheTopBarOpensTheShareChooserAndEachShareWaitsForItsOwnGate) {
    const EditedContent content(options);
    StartAtDefaultHome(content);
    EXPECT_EQ(ButtonsOf("UIHomeTopBar"), "Music Sound Setting More Share");
    TapAndWait("btnShare");
    ASSERT_TRUE(ShareViewController::main().ui);
    EXPECT_FALSE(Driver::Find("UIParentGate"));

    const auto shares = [this] { return game->host().CallsTo("ShareWeb").size(); };
    const auto tapTarget = [this](size_t index) {
        game->Tap(Driver::FindAll<UIShareCellItem>().at(index)->object());
        game->Wait(0.6);
    };
    for (const size_t done : {0u, 1u}) {
        tapTarget(done);
        game->Back();
        EXPECT_EQ(shares(), done) << "a gate closed with Back";
        tapTarget(done);
        EXPECT_EQ(shares(), done) << "a share before the gate";
        EXPECT_TRUE(Player(*game).PassGate());
        EXPECT_EQ(shares(), done + 1);
        EXPECT_TRUE(ShareViewController::main().ui);
    }
}

}  // namespace

}  // namespace pintu
