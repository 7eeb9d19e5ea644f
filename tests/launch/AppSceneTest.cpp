/*
 * Checks what a start of the app leaves behind and how its scene fits the screen. Each test fills
 * in `options`, starts the game and reads shared state afterwards: the stored preferences, the
 * clock, or the rectangles of the scene's objects. The screen size and the system bars are also
 * changed while the game runs.
 */
#include "app/Common.h"
#include "app/Language.h"
#include "engine/storage/Preferences.h"
#include "launch/AppScene.h"
#include "support/GameTest.h"
#include "uikit/UIViewController.h"

namespace pintu {
namespace {

using AppSceneTest = GameTest;

TEST_F(AppSceneTest, OnlyTheFirstRunStoresTheDefaults) {
    options.settings.Set("language", "40");
    StartBare();
    // The whole map is compared, so one extra key stored by the first start fails here. The
    // language is set as the text "40" and stored as the number 40.
    EXPECT_EQ(Preferences::main().values(), (Preferences::Values{{"KEY_GAME_GOLD", 10},
                                                                 {"KEY_ENABLE_PLAYSOUND", 1},
                                                                 {"KEY_BACKGROUND_MUSIC", 1},
                                                                 {"STR_KEY_NOT_FIRST_RUN", 1},
                                                                 {"STR_KEY_LANGUAGE", 40}}));
    Common::SetGold(3);
    options.settings.Set("language", "10");
    StartBare();
    // Gold of 3 instead of 10 shows that the second start left the defaults alone, though it still
    // followed the new language setting.
    EXPECT_EQ(Common::gold(), 3);
    EXPECT_TRUE(Language::main().IsChinese());
}

TEST_F(AppSceneTest, TheAppRunsAtOnceInLandscapeAndATenthOfASecondLaterInPortrait) {
    // By the clock: while the first-run defaults are written beside the frame loop, the driver runs frames of no time.
    for (const auto& [size, frame] : {std::pair(kLandscape, 1), std::pair(kPortrait, 7)}) {
        std::vector<double> runTimes;
        options.size = size;
        Driver(options, {.firstScreen = [&] { runTimes.push_back(Clock::main().now()); }}).Wait(1);
        EXPECT_THAT(runTimes, testing::ElementsAre(testing::DoubleNear(frame * Clock::kFrameSeconds, 1e-6)));
    }
}

TEST_F(AppSceneTest, CanvasWorldAndBackgroundFollowTheScreen) {
    StartBare();
    AppSceneBase& scene = *AppSceneBase::main();
    scene.UpdateWorldBg("App/UI/Bg/GameBg");
    const Handle<Object> board = &Object::Create("board", scene.objMainWorld);
    scene.ClearMainWorld();
    EXPECT_FALSE(board);

    // The longer side of the canvas is 2048 and the other keeps the screen's shape: 1080x1920 is
    // scaled by 2048 / 1920, which turns 1080 into 1152.
    const std::pair<PixelSize, Vector2> cases[] = {
        {{1080, 1920}, {1152, 2048}}, {{1280, 800}, {2048, 1280}}, {{600, 600}, {2048, 2048}}};
    for (const auto& [screen, canvas] : cases) {
        game->Resize(screen);
        game->Wait(0.1);
        EXPECT_LT(glm::distance(scene.sizeCanvas, canvas), 0.01f) << ToString(scene.sizeCanvas);
        EXPECT_LT(glm::distance(Driver::RectOf(*scene.objMainWorld)->size(), Vector2(screen)), 0.1f);
        // The smaller spare is zero when the background fits one axis exactly and is no shorter
        // than the screen on the other.
        const Vector2 spare = Driver::RectOf(*scene.objSpriteBg)->size() - Vector2(screen);
        EXPECT_NEAR(std::min(spare.x, spare.y), 0, 0.1f);
    }
}

TEST_F(AppSceneTest, TheRootScreenKeepsClearOfTheSystemBars) {
    StartBare();
    game->host().Script("com.talvex.common.ScreenUtil", "getTopBarHeight", [](const HostCall&) { return 30; });
    game->host().Script("com.talvex.common.ScreenUtil", "getBottomNavigationBarHeight",
                        [](const HostCall&) { return 60; });
    UIViewController screen;
    AppSceneBase::main()->SetRootViewController(screen);
    game->Wait(1);
    const Rect shown = *Driver::RectOf(*screen.objController);
    EXPECT_NEAR(shown.y, 30, 0.01);
    EXPECT_NEAR(shown.height, kPortrait.y - 90, 0.01);
}

}  // namespace
}  // namespace pintu
