/*
 * Tests Common's helpers for days of use, unit conversion, colour texts and cache cleaning, and
 * Device's safe area. The fixture tests set their options before StartBare, then control what the
 * code reads by scripting host calls or setting the clock and the screen. The order of the
 * expectations matters where state carries over, as with the first-use stamp and the change flags.
 */
#include "app/BannerHeights.h"
#include "app/Common.h"
#include "app/Device.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "support/GameTest.h"

namespace pintu {

namespace {

using CommonTest = GameTest;

TEST_F(CommonTest, TheDayOfUseCountsWholeDaysOfOneVersion) {
    StartBare();
    // Times are seconds from a fixed base, so a day's boundary can be hit to the second.
    const auto dayAt = [](int64_t seconds) {
        Clock::main().SetLocalTimeMs((1'700'000'000 + seconds) * 1000);
        return Common::GetDayIndexOfUse();
    };
    const auto install = [this](std::string version) {
        game->host().Script("com.talvex.common.CommonUtils", "getAppVersion",
                            [version](const HostCall&) { return version; });
    };
    install("2");
    EXPECT_EQ(dayAt(0), 1);
    EXPECT_EQ(dayAt(86'399), 1);
    EXPECT_EQ(dayAt(86'400), 2);
    // A clock set back to before the first use still gives day 1, not zero or less.
    EXPECT_EQ(dayAt(-900'000), 1);
    install("3");
    // Counted from the base this would be day 11, so a result of 1 shows that the new version
    // began its own count.
    EXPECT_EQ(dayAt(900'000), 1);
    // The ad and review rules wait for a number of days from the first use; a damaged stamp must not end the wait.
    for (const char* damaged : {"damaged", "", "-5"}) {
        SCOPED_TRACE(damaged);
        Preferences::main().SetString("key_app_first_use_second_3", damaged);
        EXPECT_EQ(dayAt(0), 1);
        EXPECT_EQ(dayAt(86'400), 2) << "the count goes on from the day the stamp was found damaged";
    }
}

TEST_F(CommonTest, UnitsConvertByTheWholeHalfHeight) {
    // The odd height tells a whole half from an exact one: 1001 / 2 is 500 in whole pixels, so
    // with an orthographicSize of 5 one world unit is exactly 100 pixels.
    options.size = {500, 1001};
    StartBare();
    Camera& camera = *Common::GetMainCamera();
    camera.orthographicSize = 5;
    const Vector2 canvas(1000, 2002);
    EXPECT_FLOAT_EQ(Common::ScreenToWorldWidth(camera, 100), 1);
    EXPECT_FLOAT_EQ(Common::CanvasToWorldHeight(camera, canvas, 400), 2);
    EXPECT_FLOAT_EQ(Common::WorldToCanvasWidth(camera, canvas, 2), 400);
    EXPECT_FLOAT_EQ(Common::WorldToCanvasPoint(camera, canvas, {0, 0}).y, 1001);
    // The ratios are 100 / 10 = 10 and 100 / 20 = 5; the best fit takes the smaller and the max
    // fit the larger. A zero side, whether of the area or of the picture, gives 1.
    EXPECT_EQ(Common::GetBestFitScale(10, 20, 100, 100), 5);
    EXPECT_EQ(Common::GetMaxFitScale(10, 20, 100, 100), 10);
    EXPECT_EQ(Common::GetBestFitScale(10, 20, 0, 100), 1);
    EXPECT_EQ(Common::GetMaxFitScale(0, 20, 100, 100), 1);
}

TEST(Common, AColourTextOfAnyShapeGivesAColour) {
    EXPECT_EQ(Common::RGBString2ColorA("255,0,51,0"), (Color{1, 0, 0.2f, 0}));
    // The unreadable part counts as 0, and the fourth part is ignored by this variant, which gives
    // an alpha of 1.
    EXPECT_EQ(Common::RGBString2Color("255,x,51,0"), (Color{1, 0, 0.2f, 1}));
    EXPECT_EQ(Common::RGBString2ColorA("255"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Common::RGBString2ColorA(""), Color::Black());
}

TEST_F(CommonTest, CleaningTheCacheSparesFoldersAndWhatLinksPointTo) {
    StartBare();
    const files::Path cache = Common::GetCachePath(), outside = folder.Write("outside/keep", "x");
    files::WriteAtomically(cache / "old", "x");
    files::WriteAtomically(cache / "sub/kept", "x");
    std::filesystem::create_symlink(outside, cache / "link");
    Common::CleanCache();
    // The plain file and the link are gone, while the subfolder stays with what it holds.
    EXPECT_THAT(files::List(cache), testing::ElementsAre(cache / "sub"));
    EXPECT_TRUE(files::IsFile(cache / "sub/kept"));

    files::Remove(cache);
    // Now the cache path is itself a link to the outside folder, and cleaning must not delete
    // through it.
    std::filesystem::create_directory_symlink(outside.parent_path(), cache);
    Common::CleanCache();
    EXPECT_TRUE(files::IsFile(outside));
}

TEST_F(CommonTest, TheSafeAreaFollowsTheSystemBarsThroughARotation) {
    options.size = {500, 1000};
    StartBare();
    game->host().Script("com.talvex.common.ScreenUtil", "getTopBarHeight", [](const HostCall&) { return 72; });
    game->host().Script("com.talvex.common.ScreenUtil", "getBottomNavigationBarHeight",
                        [](const HostCall&) { return 96; });
    Device& device = Device::main();
    const auto offsets = [&] { return std::vector{device.offsetTop(), device.offsetBottom(), device.offsetRight()}; };
    EXPECT_EQ(offsets(), (std::vector{72, 96, 0}));
    Common::GetMainCamera()->orthographicSize = 5;
    BannerHeights::main().heightAdPixels = 100;  // One world unit of the 10 that the screen is high.
    // The bottom bar's 96 pixels are 0.96 world units; the 1.1 is the banner's one unit and 0.1
    // more.
    EXPECT_FLOAT_EQ(device.offsetBottomWithAdBannerWorld(), 0.96f + 1.1f);
    EXPECT_FALSE(device.isDeviceDidRotation());

    Screen::main().SetSize({1000, 500});
    // Asking changes the answer: one resize is reported twice here and once by the rotation check,
    // so an added call would upset the sequence.
    for (const bool expected : {true, true, false}) EXPECT_EQ(device.isScreenDidChange(), expected);
    for (const bool expected : {true, false}) EXPECT_EQ(device.isDeviceDidRotation(), expected);
    // On its side the screen has the top bar's 72 pixels at the right; turned over, it has the
    // bottom bar's 96 there.
    EXPECT_EQ(offsets(), (std::vector{0, 0, 72}));
    Screen::main().isTurnedOver = true;
    EXPECT_EQ(offsets(), (std::vector{0, 0, 96}));
}

}  // namespace

}  // namespace pintu
