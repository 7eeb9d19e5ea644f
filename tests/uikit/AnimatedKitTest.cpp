// The timed actions, the card flip, the tab bar and the mesh texture.

#include "app/Language.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "support/GameTest.h"
#include "uikit/AppSceneBase.h"
#include "uikit/MeshTexture.h"
#include "uikit/SampleViewController.h"
#include "uikit/action/ActionImage.h"
#include "uikit/action/ActionRotation360.h"
#include "uikit/action/AnimateCommon.h"
#include "uikit/tabbar/TabBarViewController.h"

namespace pintu {
namespace {

class AnimatedKitTest : public GameTest {
protected:
    void SetUp() override { StartBare(); }
};

TEST_F(AnimatedKitTest, AnActionWaitsToBeRunPausesAndRemovesItselfAtTheEnd) {
    Object& object = Object::Create("wheel");
    // The handle turns false once the component is gone, which is how the end of the test sees
    // that the action removed itself.
    const Handle<ActionRotation360> action = &object.AddComponent<ActionRotation360>();
    int completions = 0;
    action->duration = 2;
    action->callbackComplete = {object, [&](Object&) { ++completions; }};
    game->Wait(1);
    action->Run();
    game->Wait(0.5);
    action->Pause();
    game->Wait(5);
    // Half a second of a two-second turn is 90 degrees. Neither the second before Run nor the five
    // paused ones may add to it; the tolerance of 4 covers one frame, which turns the wheel by 3
    // degrees at 60 frames a second.
    EXPECT_NEAR(object.localRotation().z, 90, 4);
    action->Run();
    // 1.5 seconds of the turn are left, so this wait ends just after it.
    game->Wait(1.6);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(action);
}

TEST_F(AnimatedKitTest, ABlinkShowsEveryNthFrameAndEndsShown) {
    const Object& target = Show(R"({"name": "lamp", "children": [{"name": "target"}],
        "components": {"ActionBlink": {"count": 3, "duration": 0.125, "isPaused": false}}})")
                               .child(0);
    std::string frames;
    for (int i = 0; i < 10; ++i) {
        game->engine().Step();
        frames += target.activeSelf() ? '*' : '.';
    }
    // Every third frame is shown until the time is up. At 60 frames a second 0.125 s is 7.5
    // frames, so from the eighth on the target stays visible.
    EXPECT_EQ(frames, "*..*..****");
}

TEST_F(AnimatedKitTest, APictureSequenceSkipsAMissingPictureAndLoopsUntilToldNotTo) {
    Object& object = Show(
        R"({"name": "film", "rect": "center", "components": {"RawImage": {}, "ActionImage": {"duration": 0.3, "isLoop": true}}})");
    const Handle<ActionImage> action = object.GetComponent<ActionImage>();
    action->listPic = {"UI/CoverFlow/CoverCard", "no/such/picture", "UI/ParentGate/StatusOk"};
    action->Run();
    std::vector<float> widths;
    for (int i = 0; i < 39; ++i) {
        game->engine().Step();
        // A width is noted only when it changes, so the list shows the order of the pictures and
        // not their timing.
        if (widths.empty() || widths.back() != object.rect()->width()) widths.push_back(object.rect()->width());
    }
    // 100 is the width before the first picture, then 400 and 160 come twice. The missing picture
    // adds no entry, as it leaves the object's width alone.
    EXPECT_THAT(widths, testing::ElementsAre(100, 400, 160, 400, 160));
    // With looping switched off while it runs, the action ends after its pass and removes itself.
    action->isLoop = false;
    game->Wait(0.5);
    EXPECT_FALSE(action);
}

TEST_F(AnimatedKitTest, AFlipTurnsEdgeOnAndBackAndSurvivesItsCard) {
    Object& card = Object::Create("card");
    AnimateCommon::main()->RunFlipH(card, card, 0.15f);
    game->Wait(0.14);
    // Shortly before the half-way point at 0.15 s the card is nearly edge-on.
    EXPECT_NEAR(card.localRotation().y, 90, 2);
    game->Wait(0.2);
    // 0.34 s is past both halves of 0.15 s. The comparison is exact, so the flip must not leave a
    // small remaining angle.
    EXPECT_EQ(card.localRotation(), Vector3(0));
    AnimateCommon::main()->RunFlipV(card, card, 0.15f);
    // The card goes while its flip is still running. No check follows the wait: the test passes if
    // the later frames cope with the destroyed object.
    card.Destroy();
    game->Wait(0.4);
}

TEST_F(AnimatedKitTest, TabsSwitchPagesAfterTheirFlipAndOutlastARebuild) {
    // Declared before the tab bar, so the pages are destroyed after the controller that refers to
    // them.
    SampleViewController first, second;
    TabBarViewController tabs;
    tabs.AddItem({&first, "STR_APPCENTER"});
    AppSceneBase::main()->SetRootViewController(tabs);
    // One tab is added before the bar has been shown and one after, so both ways of adding are
    // covered.
    tabs.AddItem({&second, "STR_NETIMAGE"});
    tabs.SelectItem(0);
    // There is no tab 5; the call must leave the selected first page in place.
    tabs.SelectItem(5);
    game->Wait(0.5);
    ASSERT_TRUE(first.ui);

    UITabBarItem& tab = *tabs.uiTabBar->listItem[1];
    game->Tap(tab.object());
    game->Wait(0.2);
    // After 0.2 s the tab is still flipping, and the page changes only when that is over.
    EXPECT_FALSE(second.ui);
    game->Wait(0.3);
    EXPECT_TRUE(second.ui);
    EXPECT_FALSE(first.ui);
    // The change of language renews the titles; the selected tab must keep its own colour and not
    // fall back to the plain one.
    Language::main().SetLanguage(SystemLanguage::Chinese, true);
    EXPECT_EQ(tab.textTitle->text(), "网络图片");
    EXPECT_EQ(tab.textTitle->color(), UIView::GetColorOfKey("TabTitleSel"));
    EXPECT_EQ(tabs.uiTabBar->listItem[0]->textTitle->color(), UIView::GetColorOfKey("TabTitle"));
    const Vector2 inTab = Driver::CenterOf(tab.object()) + Vector2(100, 0);
    // Rows of the captured picture count from the opposite edge to the driver's points, hence the
    // subtraction from the screen height.
    EXPECT_GT(Renderer::main().CaptureScreen().GetPixel(inTab.x, kPortrait.y - inTab.y).b, 0.97f)
        << "the tab's white card";

    // Showing another root takes the pages' objects away, and showing the tabs again builds them
    // anew. There must still be two items, not four, and the second page must still be selected.
    AppSceneBase::main()->SetRootViewController(SampleViewController::main());
    AppSceneBase::main()->SetRootViewController(tabs);
    EXPECT_EQ(tabs.uiTabBar->listItem.size(), 2u);
    EXPECT_TRUE(second.ui);
}

TEST_F(AnimatedKitTest, AMeshTextureIsDrawnAndTouchedAroundEachPoint) {
    auto& view = Object::Create("mesh", AppSceneBase::main()->objMainWorld).AddComponent<MeshTexture>();
    Bitmap picture(128, 64);
    // The first 32 of 64 rows are red and the rest blue, so an upside-down picture would show.
    for (int i = 0; i < 128 * 64; ++i)
        picture.SetPixel(i % 128, i / 128, i < 128 * 32 ? Color{1, 0, 0} : Color{0, 0, 1});
    // Adds to the point the mesh already has at the origin; the checks below look around both.
    view.AddPoint({0, 3, 0});
    view.UpdateTexture(Texture::Create(picture));
    const auto pixelOf = [](Vector2 world) {
        const Vector2 point = Driver::PointOfWorld({world, 0});
        return Vector2(point.x, kPortrait.y - point.y);
    };
    const auto isHit = [&](Vector2 world) { return Input::main().HitTestWorld(pixelOf(world)).has_value(); };

    const Bitmap screen = Renderer::main().CaptureScreen();
    // The picture's first rows appear below a point and its later rows above it: 0.2 under the
    // origin is red, 0.2 over the point at height 3 is blue.
    EXPECT_EQ(screen.GetPixel(pixelOf({0.5, -0.2}).x, pixelOf({0.5, -0.2}).y), (Color{1, 0, 0}));
    EXPECT_EQ(screen.GetPixel(pixelOf({0.5, 3.2}).x, pixelOf({0.5, 3.2}).y), (Color{0, 0, 1}));
    view.EnableTouch(true);
    // Enabled twice but disabled once further down, which shows that the calls do not add up.
    view.EnableTouch(true);
    EXPECT_TRUE(isHit({0.6, 3.3}));
    // Halfway between the two points there is no picture, so one box around the whole mesh would
    // be too large a touch area.
    EXPECT_FALSE(isHit({0, 1.5}));
    view.EnableTouch(false);
    EXPECT_FALSE(isHit({0, 0}));
}

}  // namespace
}  // namespace pintu
