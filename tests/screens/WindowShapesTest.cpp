/*
 * Checks that the canvas and the screens fit windows of very different shapes. The first test
 * resizes one running game and compares the canvas with worked sizes. The parameterized tests open
 * the game once or more in a given edition and window, go from screen to screen, and hand each one
 * at rest to ExpectWhole, which measures boards, buttons and texts against the window. Their web
 * content comes from a loopback server that each test must name in the settings before it starts
 * the game.
 */
#include "app/ScreenFacts.h"
#include "engine/ui/Text.h"
#include "screens/setting/UISettingCellItem.h"
#include "services/LoopbackServices.h"
#include "support/GameTest.h"
#include "support/Reach.h"
#include "uikit/collection/UITableViewControllerBase.h"

namespace pintu {
namespace {

/// The canvas keeps its long side of 2048 down to 2:1, and beyond that its short side of 1024, as a window is resized.
TEST_F(GameTest, TheCanvasKeepsItsShortSideInALongWindow) {
    // At 1280x800 the ratio is 1.6, so the long side becomes 2048 and the short one 800 * 2048 /
    // 1280 = 1280. At 2400x1080 it is above 2, so the short side becomes 1024 and the long one
    // 2400 * 1024 / 1080 = 2275.56. 540x960 comes again at the end, to show that the result does
    // not depend on the windows before it.
    const std::pair<PixelSize, Vector2> cases[] = {
        {{1280, 800}, {2048, 1280}}, {{540, 960}, {1152, 2048}},       {{2048, 1024}, {2048, 1024}},
        {{2048, 512}, {4096, 1024}}, {{3200, 800}, {4096, 1024}},      {{512, 2048}, {1024, 4096}},
        {{800, 3200}, {1024, 4096}}, {{2400, 1080}, {2275.56f, 1024}}, {{540, 960}, {1152, 2048}}};
    StartAtHome();
    for (const auto& [window, canvas] : cases) {
        game->Resize(window);
        game->Wait(0.5);
        const Vector2 size = ScreenFacts::main().sizeCanvas();
        EXPECT_NEAR(size.x, canvas.x, 0.1) << window.x << "x" << window.y;
        EXPECT_NEAR(size.y, canvas.y, 0.1) << window.x << "x" << window.y;
        // A canvas of the right size is not enough: touches must be mapped by the same scale, or
        // the button would no longer answer where it is drawn.
        EXPECT_TRUE(Driver::AnswersAtCenter(Driver::Get("btnPlay"))) << window.x << "x" << window.y;
    }
}

// One parameter of the suite: the edition to run and the size in pixels of its window.
struct Shape {
    std::string edition;
    PixelSize size;
};

/// The screens before the game, in windows from 4:1 to 1:4 and at the ordinary sizes: what a child or a parent taps
/// is whole, on the screen, apart from the rest and answers there, and no text is cut.
class WindowShapesTest : public GameTest, public testing::WithParamInterface<Shape> {
protected:
    // Set here, the options are in place before a test body first starts the game.
    WindowShapesTest() {
        options.edition = GetParam().edition;
        options.size = GetParam().size;
    }

    /// Checks the screen at rest, below the object of that name: its boards, named, and every button and text on it. A
    /// button or text of a list counts while the list shows it whole.
    void ExpectWhole(const std::string& screen, std::string_view rootName, const std::vector<std::string>& boards) {
        const Object& root = Driver::Get(rootName);
        // Goes into each failure message, since the same checks run for many screens and windows.
        const std::string where = fmt::format("{} of the {} edition at {}x{}", screen, GetParam().edition,
                                              GetParam().size.x, GetParam().size.y);
        const Rect window{0, 0, static_cast<float>(GetParam().size.x), static_cast<float>(GetParam().size.y)};
        std::vector<std::pair<const Object*, Rect>> shown;
        const auto objects = Driver::ActiveObjects();
        for (const std::string& name : boards) {
            // The search takes only an object below the root, because another screen may hold a
            // board of the same name.
            const auto found = std::ranges::find_if(
                objects, [&](const Object* object) { return object->name == name && reach::IsBelow(*object, root); });
            // A fatal failure leaves this helper only: the remaining checks of the screen are
            // dropped, and the calling test goes on.
            ASSERT_NE(found, objects.end()) << name << ", " << where;
            const Object* board = *found;
            const Rect rect = *Driver::RectOf(*board);
            EXPECT_TRUE(reach::IsWithin(rect, window))
                << name << " is not wholly on the screen: " << ToString(rect) << ", " << where;
            // A board squeezed to nothing would still count as lying within the window, so its
            // height is checked too.
            EXPECT_GT(rect.height, 0) << name << ", " << where;
            shown.emplace_back(board, rect);
        }
        reach::ExpectButtonsWithinReach(root, GetParam().size, where);
        for (size_t i = 0; i < shown.size(); ++i) {
            // Starting at i + 1 compares each pair of boards once and no board with itself.
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const Object &a = *shown[i].first, &b = *shown[j].first;
                // A board inside another one overlaps it by design, so only boards that are not
                // nested are held apart.
                if (reach::IsBelow(a, b) || reach::IsBelow(b, a)) continue;
                EXPECT_FALSE(reach::Overlap(shown[i].second, shown[j].second))
                    << shown[i].first->name << " lies on " << shown[j].first->name << ", " << where;
            }
        }
        for (const Text* text : Driver::FindAll<Text>()) {
            // Text that is empty, wholly transparent or outside this screen has nothing to show
            // and is passed over.
            if (text->text.empty() || text->color.a == 0 || !reach::IsBelow(text->object(), root)) continue;
            const auto rect = Driver::RectOf(text->object());
            // Empty for a text that is not in a list; the two checks that follow depend on the
            // difference.
            const std::optional<Rect> viewport = reach::ViewportOf(text->object());
            // A row that is partly scrolled out of its list is cut by the list itself, which is no
            // fault of the text.
            if (viewport && !reach::IsWithin(*rect, *viewport)) continue;
            // How far the laid-out text outgrows its box. One unit is allowed for rounding: a text
            // 46 high passes in a box of 45.5 and fails in one of 44.
            const Vector2 excess = text->contentSize() - text->rect().size();
            EXPECT_TRUE(excess.x <= 1 && excess.y <= 1) << "\"" << text->text << "\" is cut, " << where;
            // A text in a list has already been found inside its viewport, so only the others are
            // measured against the window.
            EXPECT_TRUE(viewport || reach::IsWithin(*rect, window))
                << "\"" << text->text << "\" is not wholly on the screen, " << where;
        }
    }

    // A new server for each test, with its usual routes. The game is led to it by the "services"
    // setting.
    LoopbackServices services;
};

TEST_P(WindowShapesTest, TheStartScreensKeepTheirBoardsWhole) {
    // Copied before any change, so that the second half can return to it; the copy lacks the
    // "services" address, which is why that is set again there.
    const auto usual = options.settings;
    // A pack that cannot be fetched keeps its screen up, with Try again.
    services.Answer("/pack/CloudRes.zip", ServiceReply::Error(404));
    options.settings.Set("services", services.url());
    options.settings.kids = false;
    options.settings.channel = "gp";
    Start();
    // Checked straight after the start, because the advice goes away by itself.
    ExpectWhole("the health advice", "UIGameSplash", {"objContent"});
    // Waits at most 100 * 0.1 = 10 seconds for the pack screen. Running out of steps ends the loop
    // quietly, and the assertion below then reports it.
    for (int step = 0; step < 100 && !Driver::Find("UICloudResController"); ++step) game->Wait(0.1);
    game->Wait(1);
    ASSERT_TRUE(Driver::Find("btnAgain"));
    ExpectWhole("the pack screen", "UICloudResController", {"board"});

    options.settings = usual;
    options.settings.Set("services", services.url());
    Start();
    game->Wait(1);
    ExpectWhole("the privacy consent", "UIPrivacy", {"objContent", "imageBoard"});
    // The text area keeps room for some lines.
    EXPECT_GT(Driver::Get("textView").rect()->height(), 4 * 46)
        << "at " << GetParam().size.x << "x" << GetParam().size.y;
}

TEST_P(WindowShapesTest, TheHomeAndTheSettingsShowEveryButtonWhole) {
    options.settings.Set("services", services.url());
    StartAtHome();
    // The icons come from the services. Without this the check could pass on a home screen that
    // has not received them and so has less to fit in.
    ASSERT_TRUE(Driver::Find("btnAppIcon2")) << "the app list is on the home screen";
    // With no boards named, the buttons and texts below the root are still checked.
    ExpectWhole("the home screen", "UIHomePintu", {});
    game->Tap("btnSetting");
    game->Wait(1);
    ExpectWhole("the settings", "UISettingController", {"board"});
    // A short list shows whole, and a longer one most of it.
    const Object& list = Driver::Get("tableView");
    const auto cells = Driver::FindAll<UISettingCellItem>();
    const long shown = std::ranges::count_if(cells, [&](const UISettingCellItem* row) {
        return reach::IsWithin(*Driver::RectOf(row->object()), *Driver::RectOf(list));
    });
    // A list of 3 rows must show all 3, and one of 9 rows at least 4.
    EXPECT_GE(shown, std::min(list.GetComponent<UITableViewControllerBase>()->numRows(), 4))
        << "the settings show too few rows whole at " << GetParam().size.x << "x" << GetParam().size.y;
}

TEST_P(WindowShapesTest, TheListsShowEveryButtonWhole) {
    options.settings.Set("services", services.url());
    StartAtHome();
    // The name of the screen serves both as the root to search below and as the label in messages.
    const auto visit = [&](std::string_view button, std::string_view screen) {
        game->Tap(button);
        game->Wait(1);
        ExpectWhole(std::string(screen), screen, {});
    };
    visit("btnPlay", "PlaceViewController");
    visit("UIPlaceCellItem", "GuankaViewController");
    // Two screens were opened one from the other, so it takes two steps back to reach home, where
    // btnLearn is.
    game->Back();
    game->Wait(1);
    game->Back();
    game->Wait(1);
    visit("btnLearn", "LearnProgressViewController");
    game->Back();
    game->Wait(1);
    // Last, as nothing returns from it; the word edition ends with the screen before.
    if (GetParam().edition == "picture") visit("btnNetImage", "NetImageViewController");
}

// Each of the 12 shapes runs all three parameterized tests, which makes 36.
INSTANTIATE_TEST_SUITE_P(Windows, WindowShapesTest,
                         testing::ValuesIn(std::vector<Shape>{{"picture", {2048, 512}},
                                                              {"picture", {3200, 800}},
                                                              {"picture", {512, 2048}},
                                                              {"picture", {800, 3200}},
                                                              {"picture", {1280, 800}},
                                                              {"picture", {540, 960}},
                                                              {"picture", {2400, 1080}},
                                                              {"picture", {1080, 2400}},
                                                              {"word", {2048, 512}},
                                                              {"word", {512, 2048}},
                                                              {"word", {1280, 800}},
                                                              {"word", {540, 960}}}),
                         [](const auto& info) {
                             // Gives names such as picture2048x512. They must be unique and hold
                             // only characters that GoogleTest accepts in a test name, so no space
                             // or colon may come in.
                             return fmt::format("{}{}x{}", info.param.edition, info.param.size.x, info.param.size.y);
                         });

}  // namespace
}  // namespace pintu
