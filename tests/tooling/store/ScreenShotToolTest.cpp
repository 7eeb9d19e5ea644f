/*
 * Drives the screenshot tool inside the running game and checks the files it leaves, their pixel
 * sizes and its log. Open sets up the run, starts the game and hooks the tool's finish callback;
 * WaitForEnd then steps frames until that callback has filled `missing`. Options have to be set
 * before the start, and the target list is replaced just before the tool launches. One test runs
 * the editor as a separate process instead, and two check the target list and the clearing of
 * folders without a game.
 */
#include <set>
#include <thread>

#include "app/Device.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "games/GameManager.h"
#include "games/GameViewController.h"
#include "support/GameTest.h"
#include "support/Program.h"
#include "tooling/ToolRun.h"
#include "tooling/icons/ImageConvert.h"
#include "tooling/store/ScreenShotViewController.h"
#include "uikit/AppSceneBase.h"

namespace pintu {
namespace {

using testing::HasSubstr;
using testing::Not;

class ScreenShotToolTest : public GameTest {
protected:
    /// Without `createTargets` the tool has the stores' own.
    UIScreenShotController& Open(const std::function<void(ScreenDeviceInfo&)>& createTargets = {}) {
        // The tool writes below its own subfolder, which keeps other files of a test, such as
        // master.png, out of a count over the tree.
        options.settings.productFolder = folder.path() / "tree/product";
        // Flags are kept if the test has set isWin; otherwise the desktop player's replace them. A
        // test for Windows therefore fills in options.flags before it calls Open.
        PrepareToolRun(options, options.flags.isWin ? options.flags : Platform2::DesktopPlayer());
        // The function is captured by value because the lambda is stored in `launch` and can
        // outlast this call.
        launch.firstScreen = [createTargets] {
            if (createTargets) {
                // Emptying the list first leaves the run with exactly the targets the test
                // creates.
                ScreenDeviceInfo::main().listDevice.clear();
                createTargets(ScreenDeviceInfo::main());
            }
            ScreenShotViewController::Launch();
        };
        Start();
        UIScreenShotController& tool = *ScreenShotViewController::main().ui;
        tool.onFinished = {tool, [this](const auto& files) { missing = files; }};
        return tool;
    }
    void WaitForEnd(const std::function<void()>& eachFrame = [] {}) {
        // The limit is 18000 frames, five minutes at 60 a second, so a run that never finishes
        // fails instead of hanging.
        for (int frame = 0; frame < 60 * 300 && !missing; ++frame) {
            game->engine().Step();
            // Called after each step, which lets a test interfere with the run between two frames.
            eachFrame();
        }
        ASSERT_TRUE(missing);
    }
    static files::Path Output(const std::string& name) { return StoreOutput::GetRootDirOutPut() + "/" + name; }
    static Bitmap Picture(const files::Path& file) {
        // A file that is absent or cannot be decoded becomes a default Bitmap, so the caller's
        // check reports a mismatch instead of reading an empty optional.
        return DecodePicture(files::Read(file).value_or(""), file.string()).value_or(Bitmap());
    }
    static PixelSize SizeOf(const files::Path& file) { return {Picture(file).width, Picture(file).height}; }

    // Has no value until the tool finishes, then holds the files it could not make; an empty list
    // means a complete run. Before a second run it must be reset, or WaitForEnd returns at once.
    std::optional<std::vector<std::string>> missing;
};

TEST(ScreenDeviceInfo, ListsTheStoresTargetsAndFindsASourceForEachResizedOne) {
    const ScreenDeviceInfo devices;
    ASSERT_EQ(devices.listDevice.size(), 42u);
    const auto describe = [](const ScreenShotInfo& target) {
        return fmt::format("{} {}x{} {}{}", target.name, target.width, target.height,
                           target.lan == SystemLanguage::Chinese ? "cn" : "en", target.isHd ? " HD" : "");
    };
    // Targets are addressed by their position in the list, so these samples also pin down its
    // order.
    for (const auto& [index, expected] : {std::pair(12, "ipad 1536x2048 cn"),
                                          {25, "weibo 450x300 en"},
                                          {27, "copyright 750x1334 cn HD"},
                                          {37, "adhome 1080x480 en HD"}}) {
        EXPECT_EQ(describe(devices.listDevice[index]), expected);
    }
    EXPECT_EQ(describe(*devices.GetMainDevice(devices.listDevice[15])), "ipadpro 2732x2048 cn");
    // Targets 18 and 16 lead to sources of the same name with width and height swapped, so the
    // name alone does not decide the source.
    EXPECT_EQ(describe(*devices.GetMainDevice(devices.listDevice[18])), "iphone 2208x1242 cn");
    EXPECT_EQ(describe(*devices.GetMainDevice(devices.listDevice[16])), "iphone 1242x2208 cn");
}

TEST_F(ScreenShotToolTest, AutomaticRunMakesEveryFileAtItsSizeAndNoTwoAlike) {
    const files::Path master = folder.Write("master.png", EncodePng(Bitmap(4, 4)));
    Open([](ScreenDeviceInfo& devices) {
        devices.CreateDevice("phone", 400, 240, true, true);
        devices.CreateDevice("small", 200, 120, true, false);
        devices.CreateDevice("copyright", 375, 667, false, true);
        devices.CreateDevice("icon", 128, 128, false, true);
        devices.CreateDevice("adhome", 400, 200, true, true);
    });
    game->Tap("btnSaveAuto");
    WaitForEnd();
    EXPECT_THAT(*missing, testing::IsEmpty());

    // A set holds equal contents once, so two identical files would make the count below fall
    // short.
    std::set<Bytes> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path() / "tree")) {
        if (entry.is_regular_file()) contents.insert(*files::Read(entry));
    }
    EXPECT_EQ(contents.size(), 4 * 5 + 4 * 5 * 2 + 2 + 2 + 4u);
    EXPECT_EQ(SizeOf(Output("screenshot/heng/cn/phone/1.jpg")), PixelSize(400, 240));
    // The target was given as 200x120; its portrait pictures have the two sides exchanged.
    EXPECT_EQ(SizeOf(Output("screenshot/shu/en/small/5.jpg")), PixelSize(120, 200));
    EXPECT_EQ(SizeOf(Output("screenshot/heng/en/small/png/3.png")), PixelSize(200, 120));
    EXPECT_EQ(SizeOf(Output("copyrighthd/huawei.png")), PixelSize(375, 667));
    EXPECT_EQ(SizeOf(StoreOutput::GetRootDirIcon() + "/iconhd/icon.jpg"), PixelSize(128, 128));
    EXPECT_EQ(Picture(Output("adhome/heng/en/ad_home_400x200.png")).format, PixelFormat::RGB24);
    EXPECT_TRUE(Driver::Find("btnSaveAuto"));

    // A captured icon would stand in for the master icon from then on, so clearing takes it too, and nothing else.
    const files::Path icons = StoreOutput::GetRootDirIcon();
    std::filesystem::copy_file(master, icons / "icon/icon.png");
    game->Tap("btnClear");
    EXPECT_FALSE(files::IsFolder(StoreOutput::GetRootDirOutPut()));
    EXPECT_FALSE(files::IsFile(icons / "icon/icon.jpg"));
    EXPECT_FALSE(files::IsFile(icons / "iconhd/icon.jpg"));
    EXPECT_TRUE(files::IsFile(icons / "icon/icon.png"));
    EXPECT_EQ(ImageConvert::GetIconFile(false), (icons / "icon/icon.png").string());
}

TEST_F(ScreenShotToolTest, SilentPagesAreReportedAndEarlierCapturesKept) {
    Open([](ScreenDeviceInfo& devices) { devices.CreateDevice("phone", 240, 400, false, true); }).OnClickSaveAuto();
    // The text is no picture, so the comparison at the end shows whether the run wrote over the
    // file.
    files::WriteAtomically(Output("screenshot/shu/cn/phone/5.jpg"), "earlier");
    const LogCapture log;
    // Removing the callback after each frame silences the pages that would report through it later
    // on.
    WaitForEnd([] { GameViewController::main().callbackUIFinish = {}; });
    // Ten pictures are due, five pages in two languages. Six are reported missing, yet the run
    // goes on to the end, and English page 4 is still made.
    EXPECT_EQ(missing->size(), 6u);
    EXPECT_THAT(log.text(), HasSubstr("missing: " + Output("screenshot/shu/en/phone/3.jpg").string()));
    EXPECT_TRUE(files::IsFile(Output("screenshot/shu/en/phone/4.jpg")));
    EXPECT_EQ(files::Read(Output("screenshot/shu/cn/phone/5.jpg")), "earlier");
}

TEST_F(ScreenShotToolTest, ASecondRunSaysWhichTargetsItKeepsAndHowToMakeThemAgain) {
    UIScreenShotController& tool =
        Open([](ScreenDeviceInfo& devices) { devices.CreateDevice("phone", 240, 400, false, true); });
    // Five Chinese pages and one English page give both cases: a target that is kept whole, and
    // one of which just a part is captured.
    for (int page = 1; page <= 5; ++page)
        files::WriteAtomically(Output(fmt::format("screenshot/shu/cn/phone/{}.jpg", page)), "earlier");
    files::WriteAtomically(Output("screenshot/shu/en/phone/2.jpg"), "earlier");
    const LogCapture log;
    tool.OnClickSaveAuto();
    WaitForEnd();
    EXPECT_THAT(log.text(), HasSubstr("keeping phone 240x400 cn (target 1 of 2), whose pictures an earlier run made"));
    EXPECT_THAT(log.text(), HasSubstr("capturing phone 240x400 en (target 2 of 2), but keeping 1 of its 5 pictures"));
    EXPECT_THAT(log.text(), HasSubstr("2 targets kept pictures of an earlier run"));
    EXPECT_THAT(log.text(), HasSubstr("--clear"));
    EXPECT_EQ(files::Read(Output("screenshot/shu/en/phone/2.jpg")), "earlier");

    // Cleared, the next run captures everything and has nothing to say about earlier ones.
    ASSERT_TRUE(StoreOutput::ClearCaptures());
    // Without the reset WaitForEnd would see the first run's result and return before the second
    // had made anything.
    missing.reset();
    const LogCapture again;
    tool.OnClickSaveAuto();
    WaitForEnd();
    // The line break is part of the expected text, so the message must end there, without the
    // addition about kept pictures.
    EXPECT_THAT(again.text(), HasSubstr("capturing phone 240x400 cn (target 1 of 2)\n"));
    EXPECT_THAT(again.text(), Not(HasSubstr("earlier run")));
}

TEST_F(ScreenShotToolTest, ButtonsWrapRoundPagesAndSkipResizedTargets) {
    // The game starts in landscape, so the first target has to turn the screen.
    options.size = kLandscape;
    UIScreenShotController& tool = Open();
    EXPECT_NEAR(Driver::Get("Canvas").rect()->height(), 2048, 1) << "the first target is a portrait one";
    // The steps run in order, each from the state the one before it left. The first goes back from
    // the first page and wraps to shot:5. The icon has a single page, so Next stays on shot:1.
    const std::pair<const char*, const char*> steps[] = {
        {"btnShotPre", "dev:ipadpro lan:cn shot:5"},
        {"btnDeviceNext", "dev:ipadpro lan:en shot:5"},
        {"btnIcon", "dev:icon lan:cn shot:1"},
        {"btnShotNext", "dev:icon lan:cn shot:1"},
        {"btnAdHome", "dev:AdHome lan:cn"},
        {"btnLanguageEn", "dev:AdHome lan:en"},
        {"btnWeibo", "w=450 h=300 screen:w=450 h=300"},
        {"btnDevicePre", "dev:480p lan:en"},
    };
    for (const auto& [button, status] : steps) {
        game->Tap(button);
        // A tap that shows another screen holds the next one back for a moment.
        game->Wait(Input::kScreenHoldSeconds);
        EXPECT_THAT(Driver::TextOf("textScreen"), HasSubstr(status)) << button;
    }
    // One step back from 20 lands on 11, passing over 12 to 19, the range that holds the resized
    // targets 15, 16 and 18.
    tool.GotoDevice(20);
    tool.OnClickDevicePre();
    EXPECT_EQ(tool.deviceInfoNow().index, 11);
}

// A page's own Back would leave the tool with nothing to capture; in a window, Escape closes the tool as its frame
// does.
TEST_F(ScreenShotToolTest, BackClosesTheToolAndLeavesThePageAsItIs) {
    Open();
    // The page gets time to settle, so that its own opening does not show up as a difference
    // between the two lists.
    game->Wait(2);
    std::string pages;
    // Full paths of the active objects are compared, so an object that appears, vanishes or moves
    // to another parent is noticed.
    for (const Object* object : Driver::ActiveObjects()) pages += object->path() + "\n";
    game->Back();
    game->engine().Step();
    EXPECT_TRUE(Engine::main().isQuitting());
    std::string after;
    for (const Object* object : Driver::ActiveObjects()) after += object->path() + "\n";
    EXPECT_EQ(after, pages);
    // Proves that the game page was there at all; two equal lists without it would say nothing.
    EXPECT_THAT(pages, HasSubstr("Content/GameViewController/UIGamePintu\n"));
}

TEST_F(ScreenShotToolTest, TheEditorsSceneOpensTheToolOutsideScreenshotModeAndOffScreenRunsIt) {
    options.settings.productFolder = folder.path() / "tree/product";
    PrepareToolRun(options, Platform2::Editor());
    launch.firstScreen = [] {
        ScreenDeviceInfo::main().listDevice.clear();
        ScreenDeviceInfo::main().CreateDevice("phone", 240, 400, false, true);
        ASSERT_TRUE(ScreenShotScene::Open());
    };
    Start();
    EXPECT_EQ(AppSceneBase::main()->rootViewController.get(), &ScreenShotViewController::main());
    EXPECT_FALSE(Device::main().isScreenShot);
    EXPECT_TRUE(GameManager::main().isLoadGameScreenShot);
    // Nothing is tapped here: the run has to start, finish and quit by itself within 7200 frames,
    // two minutes at 60 a second.
    for (int frame = 0; frame < 60 * 120 && !Engine::main().isQuitting(); ++frame) game->engine().Step();
    EXPECT_TRUE(Engine::main().isQuitting());
    EXPECT_EQ(SizeOf(Output("screenshot/shu/en/phone/5.jpg")), PixelSize(240, 400));
}

TEST_F(ScreenShotToolTest, TheEditorsStoreSceneStartsCapturing) {
    const files::Path tree = folder.path() / "tree";
    Program editor("pintu-editor", {"--data", folder.path() / "data", "--set",
                                    "productFolder=" + (tree / "product").string(), "--scene", "store"});
    const auto firstCapture = [&tree]() -> std::optional<files::Path> {
        // The tree does not exist until the editor makes it. With an error code the iterator then
        // starts at its end instead of throwing.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(tree, ignored)) {
            if (entry.path().string().ends_with("screenshot/shu/cn/ipadpro/1.jpg")) return entry.path();
        }
        return std::nullopt;
    };
    // Waits up to 600 times 100 ms, about a minute, and stops early if the program ends by itself.
    for (int tries = 0; tries < 600 && !firstCapture() && !editor.hasEnded(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // The streamed part is evaluated only on failure, so the program is killed here just to get
    // its error output.
    ASSERT_TRUE(firstCapture()) << editor.Kill().err;
    // The first picture is enough, so the rest of the long run is cut off.
    editor.Kill();
    EXPECT_EQ(SizeOf(*firstCapture()), PixelSize(2048, 2732));
}

TEST_F(ScreenShotToolTest, OnWindowsTheScreenFitsTheMonitorAndTheFileStillHasTheTargetsSize) {
    options.flags = Platform2::DesktopPlayer();
    options.flags.isWin = true;
    Open([](ScreenDeviceInfo& devices) { devices.CreateDevice("phone", 450, 300, false, true); });
    // The target's 3:2 shape is kept at a height of 1080: 1080 * 450 / 300 = 1620.
    EXPECT_EQ(Screen::main().size(), Vector2(1620, 1080));
    game->Tap("btnSave");
    game->Wait(1);
    EXPECT_EQ(SizeOf(Output("screenshot/heng/cn/phone/1.jpg")), PixelSize(450, 300));
    // Saving by the button also moves on to the next page.
    EXPECT_THAT(Driver::TextOf("textScreen"), HasSubstr("shot:2"));
    // Capture gives the size it is asked for, even one whose shape differs from the screen's.
    EXPECT_EQ(StoreOutput::Capture(1620, 100)->size(), Vector2(1620, 100));
}

TEST(StoreOutput, ClearSparesTheHomeFolderAndWhatHoldsIt) {
    const TempFolder folder;
    const files::Path home = folder.path() / "users/me";
    const files::Path letter = folder.Write("users/me/letter.txt", "x"), shot = folder.Write("users/me/out/1.jpg", "x");
    std::filesystem::create_directory_symlink(home, folder.path() / "link");
    // HOME belongs to the whole process, so its value is kept and put back before the last checks,
    // for tests that run later.
    const std::string realHome = getenv("HOME") ? getenv("HOME") : "";
    setenv("HOME", home.c_str(), 1);
    const LogCapture log;
    // The roots are the empty path, the home folder itself, the same folder spelled through "..",
    // its parent, and a link to it with a trailing slash. Comparing the bare text of the paths
    // would miss the spelled and the linked one.
    for (const files::Path& root :
         {files::Path(), home, home / "out/..", home.parent_path(), folder.path() / "link/"}) {
        EXPECT_FALSE(StoreOutput::Clear(root)) << root;
    }
    // A folder inside the home folder may be cleared, so the refusals above do not come from a
    // rule against everything below it.
    EXPECT_TRUE(StoreOutput::Clear(home / "out"));
    setenv("HOME", realHome.c_str(), 1);
    EXPECT_TRUE(files::IsFile(letter));
    EXPECT_FALSE(files::IsFile(shot));
}

}  // namespace
}  // namespace pintu
