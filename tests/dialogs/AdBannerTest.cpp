/*
 * Shows the advertising banner over home, with its apps and pictures served by a loopback server,
 * and checks what a tap, the close button and a broken picture do. The tests move time on by the
 * banner's own update interval, at which it turns to the next app.
 */
#include "app/BannerHeights.h"
#include "dialogs/banner/UIAdBanner.h"
#include "engine/core/Log.h"
#include "services/LoopbackServices.h"
#include "support/GameTest.h"

namespace pintu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdBannerTest : public GameTest {
protected:
    UIAdBanner& ShowBanner() {
        // The address must be set before the start, so that the game asks the loopback server from
        // the beginning.
        options.settings.Set("services", services.url());
        StartAtHome();
        Object& banner = Show("Prefab/AdKit/Banner/UIAdBanner");
        game->Wait(1);
        return *banner.GetComponent<UIAdBanner>();
    }

    LoopbackServices services;
};

TEST_F(AdBannerTest, ATapOpensTheAppThatIsShownAndCloseGivesTheRoomBack) {
    // Without this the parent gate would stand between the tap and the link.
    options.settings.kids = false;
    UIAdBanner& banner = ShowBanner();
    for (int step = 0; step < 4; ++step) {
        game->Tap(banner.object());
        game->Wait(banner.timeUpdate);
    }
    const std::string page = services.url() + "/app/100";
    // Three apps take turns, so the fourth tap opens the first one's page again.
    EXPECT_THAT(game->host().OpenedLinks(), ElementsAre(page + "0", page + "1", page + "2", page + "0"));

    // 1.25 * 160 is 200, so 196 to 204 passes.
    EXPECT_NEAR(BannerHeights::main().heightAdCanvas(), 1.25 * 160, 4);
    game->Tap(*banner.object().FindChild("btnClose"));
    // Waits past a whole update, which must not bring the closed banner back.
    game->Wait(banner.timeUpdate + 1);
    EXPECT_FALSE(banner.visible());
    EXPECT_EQ(BannerHeights::main().heightAdCanvas(), 0);
}

TEST_F(AdBannerTest, AChildMeetsTheParentGate) {
    const Object& banner = ShowBanner().object();
    game->Tap(banner);
    game->Wait(1);
    EXPECT_TRUE(Driver::Find("UIParentGate"));
    EXPECT_THAT(game->host().OpenedLinks(), IsEmpty());
}

TEST_F(AdBannerTest, ItStaysHiddenUntilBothPicturesOfAnAppHaveCome) {
    LogCapture log;
    // Spoils one picture of the first app, 1000. The next update turns to another app, whose
    // pictures do come.
    services.Answer("/pictures/strip/1000.jpg", {"no picture", "image/jpeg"});
    UIAdBanner& banner = ShowBanner();
    EXPECT_FALSE(banner.visible());
    game->Wait(banner.timeUpdate);
    EXPECT_TRUE(banner.visible());
}

}  // namespace
}  // namespace pintu
