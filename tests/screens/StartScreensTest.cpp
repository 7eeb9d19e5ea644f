/*
 * Takes the game through its opening screens by taps, waits and direct calls: the privacy consent,
 * the health advice and the data notice. The options are set first, because Start and StartBare
 * bring the game up with them. What was saved under one start is still there at the next one
 * within a test, and the checks read it back through the flags, the texts on screen and the calls
 * the host has recorded.
 */
#include "app/Common.h"
#include "screens/start/UIPrivacy.h"
#include "support/GameTest.h"
#include "uikit/popup/PopUpManager.h"

namespace pintu {

namespace {

using testing::HasSubstr;
using testing::SizeIs;

class StartScreensTest : public GameTest {
protected:
    // Despite its name, the key is true once consent has been given.
    static bool HasConsent() { return Common::GetBool("KEY_DISABLE_UIPRIVACY"); }

    void OpenDataGuide() {
        PopUpManager::main()->ShowByKey("UIPrivacyDataGuide");
        game->Wait(1);
    }
};

TEST_F(StartScreensTest, ConsentIsAskedUntilItIsGivenAndStartsTheAppOnce) {
    Start();
    EXPECT_THAT(Driver::TextOf("textView"), HasSubstr("Dear parents"));
    game->Back();
    EXPECT_FALSE(game->engine().isQuitting());
    game->Tap("btnNo");
    EXPECT_TRUE(game->engine().isQuitting());
    EXPECT_THAT(game->host().CallsTo("OnPrivacyFinish"), SizeIs(0));

    // On this channel the screen stays until the version check has answered, so Yes can be tapped twice.
    options.settings.channel = "vivo";
    Start();
    UIPrivacy& privacy = *Driver::Find<UIPrivacy>();
    privacy.OnClickBtnYes();
    // No wait lies between the two clicks, so the second one meets a screen that is still up and
    // must not finish the consent again.
    privacy.OnClickBtnYes();
    game->Wait(1);
    EXPECT_THAT(game->host().CallsTo("OnPrivacyFinish"), SizeIs(1));
    EXPECT_THAT(game->host().CallsTo("quorlStartUpFinish"), SizeIs(2)) << "the privacy screen, and one home view";

    // The consent saved by the Yes above is found again, so home comes up without the question.
    Start();
    EXPECT_TRUE(Driver::Find("UIHomePintu"));
}

TEST_F(StartScreensTest, AnEditionForAdultsShowsTheAdviceForTwoSecondsAndOneChannelNeedsNoConsent) {
    options.settings.kids = false;
    options.settings.channel = "gp";
    Start();
    game->Tap("UIGameSplash");
    // The tap on the advice must not shorten it: it still stands after 1.4 seconds of waiting, and
    // home has replaced it after 1.9.
    game->Wait(1.4);
    EXPECT_EQ(Driver::TextOf("textTitle"), "健康忠告");
    game->Wait(0.5);
    EXPECT_TRUE(Driver::Find("UIHomePintu"));
    // Home was reached with no consent saved, so the question was skipped and not answered
    // silently.
    EXPECT_FALSE(HasConsent());
}

TEST_F(StartScreensTest, TheDataNoticeIsAcceptedOrLeadsToThePolicy) {
    options.settings.language = 6;
    StartBare();
    OpenDataGuide();
    EXPECT_THAT(Driver::TextOf("textView"), HasSubstr("照片不会上传"));
    game->Tap("btnYes");
    game->Wait(1);
    EXPECT_TRUE(Common::GetBool("KEY_DISABLE_UIPrivacyDataGuide"));
    EXPECT_TRUE(Common::isPrivacyFinish());

    // Opened by its key, the notice shows again although it was accepted above.
    OpenDataGuide();
    game->Tap("btnPrivacy");
    game->Wait(1);
    EXPECT_THAT(Driver::TextOf("textView"), HasSubstr("亲爱的家长"));
    game->Tap("btnYes");
    game->Wait(1);
    EXPECT_TRUE(HasConsent());
    EXPECT_FALSE(Driver::Find("textView"));
}

}  // namespace

}  // namespace pintu
