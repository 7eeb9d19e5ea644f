
/*
 * Builds the widgets from their shared templates and checks how they react to settings, touches,
 * typing and time. A test gets its widget from Make, which merges extra JSON into the template,
 * then taps, drags or calls setters and lets the game run before reading frames, textures or
 * recorded callbacks. Callbacks are registered with the test itself as owner and write into local
 * variables. Several tests depend on simulated time, so the lengths of their waits are part of
 * what they check.
 */
#include "app/AudioPlay.h"
#include "app/Common.h"
#include "app/Language.h"
#include "app/TextureCache.h"
#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "support/GameTest.h"
#include "uikit/AppSceneUtil.h"
#include "uikit/layout/LayOutRelation.h"
#include "uikit/touch/UIDragEvent.h"
#include "uikit/widget/AnimateButton.h"
#include "uikit/widget/AudioButtons.h"
#include "uikit/widget/UIImageText.h"
#include "uikit/widget/UIInputBar.h"
#include "uikit/widget/UIProgress.h"
#include "uikit/widget/UIScrollViewDot.h"
#include "uikit/widget/UISegment.h"
#include "uikit/widget/UISprite.h"
#include "uikit/widget/UITextView.h"
#include "uikit/widget/UIViewLoading.h"

namespace pintu {

namespace {

using testing::ElementsAre;

class WidgetTest : public GameTest, protected Tracked {
protected:
    void SetUp() override { StartBare(); }

    /// A shared template with these keys added to its root.
    template <class T>
    static T& Make(const std::string& name, const std::string& changes = "") {
        const std::string more = changes.empty() ? "" : "," + changes;
        return *Show(R"({"template": "Prefab/UIKit/)" + name + '"' + more + "}").GetComponent<T>();
    }
    // Tests compare texture pointers, which works because the widgets get their pictures from the
    // same cache.
    static TexturePtr Picture(const char* key) { return TextureCache::main().LoadByKey(key); }
    Owner owner() const { return *this; }
};

TEST_F(WidgetTest, OnlyACentredImageWithoutKeepSizeTakesItsPicturesSize) {
    // Only the first case may take over the picture's 128 x 128. The other two keep 300 x 200, one
    // because of keepSize, the other because it is anchored to the top. The border of the sprite
    // is the same in all three.
    const struct {
        const char *anchor, *keepSize;
        Vector2 size;
    } cases[] = {{"center", "false", {128, 128}}, {"center", "true", {300, 200}}, {"top", "false", {300, 200}}};
    for (const auto& [anchor, keepSize, size] : cases) {
        auto& view = Make<UIImage>("UIImage", std::string(R"("rect": {"size": [300, 200], "anchor": ")") + anchor +
                                                  R"("}, "components": {"UIImage": {"keyImage": "Card", "keepSize": )" +
                                                  keepSize + "}}");
        EXPECT_EQ(view.frame().size(), size) << anchor << keepSize;
        EXPECT_EQ(view.image->sprite.border, Vector4(48, 52, 48, 46));
    }
}

TEST_F(WidgetTest, AMissingPictureFallsBackByOrientation) {
    // The main key has no picture, so the fallback is chosen by the screen: keyImage2 when
    // upright, keyImageH2 in landscape. The view is built again after the resize, so this checks
    // the choice made on creation.
    const std::string keys =
        R"("components": {"UIImage": {"keyImage": "Gone", "keyImage2": "Card", "keyImageH2": "Panel"}})";
    EXPECT_EQ(Make<UIImage>("UIImage", keys).image->sprite.texture, Picture("Card"));
    game->Resize(kLandscape);
    EXPECT_EQ(Make<UIImage>("UIImage", keys).image->sprite.texture, Picture("Panel"));
}

TEST_F(WidgetTest, AButtonGrowsToAFittingTitleAndTheSceneThenRests) {
    auto& button = Make<UIButton>(
        "UIButtonText",
        R"("overrides": {"textTitle": {"components": {"UIText": {"isFitFontWidth": true, "offsetW": 100}}}})");
    // Lets the layout work of building the button finish first, so that the flag checked below
    // comes from the new title.
    game->Wait(1);
    button.SetKeyText("STR_SETTING");
    EXPECT_FLOAT_EQ(button.frame().width,
                    100 + Common::GetStringLength("Settings", "Arial", button.textTitle->fontSize()));
    EXPECT_TRUE(AppSceneUtil::main().isNeedLayout);
    game->Wait(1);
    EXPECT_FALSE(AppSceneUtil::main().isNeedLayout);
    // With no task due, the scene has truly come to rest; a layout that kept asking for another
    // would leave one scheduled.
    EXPECT_FALSE(Scheduler::main().NextDue());
}

TEST_F(WidgetTest, TheSoundButtonIsGreyWhileTheSoundIsOff) {
    auto& button = Make<UIButton>("UIButton");
    ToggleSound(&button);
    EXPECT_FALSE(AudioPlay::isOn());
    EXPECT_EQ(button.imageBg->image->sprite.texture, Picture("BtnBgGrey"));
    // Only the background shows the state; the icon stays the same in both.
    EXPECT_EQ(button.imageIcon->image->sprite.texture, Picture("BtnIconSound"));
    ToggleSound(&button);
    EXPECT_EQ(button.imageBg->image->sprite.texture, Picture("BtnBg"));
    EXPECT_EQ(button.frame().size(), Vector2(160));
}

TEST_F(WidgetTest, AnAnimatedButtonActsOnceForTwoQuickClicks) {
    auto& button = Make<AnimateButton>("UIImage", R"("components": {"AnimateButton": {}})");
    int clicks = 0;
    button.onClick.Add({owner(), [&] { ++clicks; }});
    game->Tap(button.object());
    // The second tap comes 0.05 seconds after the first, before the button has acted on it. The
    // count is still 0 after both, and only one action may follow.
    game->Wait(0.05);
    game->Tap(button.object());
    EXPECT_EQ(clicks, 0);
    game->Wait(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, AnAnimatedButtonPressedWhileInactiveTakesNoClickForHalfASecond) {
    auto& button = Make<AnimateButton>("UIImage", R"("components": {"AnimateButton": {}})");
    std::vector<double> clicks;
    button.onClick.Add({owner(), [&] { clicks.push_back(Clock::main().now()); }});
    button.enabled = false;
    const double pressed = Clock::main().now();
    // Called directly, since the press has to reach the button while it is disabled.
    button.OnPointerClick({});
    button.enabled = true;
    game->Wait(0.4);
    // About 0.4 seconds after the press this tap falls within the half second and is dropped, not
    // put off: the list is still empty 0.3 seconds later. The next tap comes after about 0.7
    // seconds and counts.
    game->Tap(button.object());
    game->Wait(0.3);
    EXPECT_THAT(clicks, testing::IsEmpty());
    game->Tap(button.object());
    game->Wait(0.3);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_GT(clicks[0] - pressed, 0.5 + 0.2);
}

TEST_F(WidgetTest, TheInputBarsSettersLayItOutAgain) {
    auto& bar = Make<UIInputBar>("UIInputBar");
    // The probe hangs from the top of the bar, so its position tells whether the bar has laid out
    // its children since its height changed.
    auto& probe = Object::CreateUi("probe", &bar.object()).AddComponent<LayOutRelation>();
    probe.align = LayOutBase::Align::UP;
    const std::pair<const char*, std::function<void()>> setters[] = {
        {"text", [&] { bar.SetText("cat"); }},
        {"fontSize", [&] { bar.SetFontSize(40); }},
        {"textPlaceHold", [&] { bar.SetTextPlaceHold("Name"); }},
        {"fontSizePlaceHold", [&] { bar.SetFontSizePlaceHold(30); }},
    };
    float height = 144;
    for (const auto& [name, set] : setters) {
        // Each setter gets a new height, so a layout left by the one before cannot pass. The first
        // is 144 + 100 = 244, which puts the probe at 244 / 2 - 50 = 72. No frame runs in between,
        // so the setter itself has to lay out.
        bar.rect().SetSize({800, height += 100});
        set();
        EXPECT_EQ(probe.rect().anchoredPosition.y, height / 2 - 50) << name;
    }
}

TEST_F(WidgetTest, ASegmentReportsItsFirstTabAndThenTheTappedOne) {
    auto& segment = Make<UISegment>("UISegment/UISegment");
    std::vector<std::string> reported;
    // Has to be set before UpdateList, which already reports the first tab without a tap.
    segment.callbackClick = {owner(), [&](UISegment&, SegmentItem& item) { reported.push_back(item.infoItem.title); }};
    for (const char* title : {"Farm", "Sea", "Fruit"}) {
        ItemInfo info;
        info.title = title;
        segment.AddItem(info);
    }
    segment.UpdateList();
    game->Tap(segment.GetItem(2)->object());
    EXPECT_THAT(reported, ElementsAre("Farm", "Fruit"));
    EXPECT_EQ(segment.GetItem(0)->textTitle->color, segment.colorUnSel);
    EXPECT_EQ(segment.GetItem(2)->textTitle->color, segment.colorSel);
    EXPECT_FALSE(segment.GetItem(3));
}

TEST_F(WidgetTest, ASliderFollowsADragButNotATapAndKeepsItsKnobInside) {
    auto& bar = Make<UIProgress>("UIProgress", R"("components": {"UIProgress": {"type": "SLIDER"}})");
    const Rect area = *Driver::RectOf(bar.object());
    game->Tap(area.center());
    EXPECT_EQ(bar.percent(), 0);
    // The knob stops half its width inside the bar: on a bar 800 wide its centre goes from -400 +
    // 56 = -344 to 344.
    EXPECT_FLOAT_EQ(bar.imageSlider->object().localPosition().x, -400 + 56);

    // The drag ends a quarter of the width right of the centre, 50 + 25 = 75 percent, which fills
    // 0.75 * 800 = 600. The tolerances allow for the pointer's rounding to pixels.
    game->Drag(area.center(), area.center() + Vector2(area.width / 4, 0));
    EXPECT_NEAR(bar.percent(), 75, 0.5);
    EXPECT_NEAR(bar.imageFt->frame().width, 600, 4);
    // Values above the range are cut to 100, so the knob cannot leave the bar.
    bar.SetPercent(150);
    EXPECT_EQ(bar.percent(), 100);
    EXPECT_FLOAT_EQ(bar.imageSlider->object().localPosition().x, 400 - 56);
}

TEST_F(WidgetTest, AnInputBarTakesTypingAndItsPlaceholderFollowsTheLanguage) {
    auto& bar = Make<UIInputBar>("UIInputBar", R"("components": {"UIInputBar": {"keyTextPlaceHold": "STR_SETTING"}})");
    std::vector<std::string> heard;
    bar.callbackValueChanged = {owner(), [&](UIInputBar& ui) { heard.push_back(ui.text()); }};
    bar.callbackEnd = {owner(), [&](UIInputBar&) { heard.push_back("end"); }};
    EXPECT_EQ(Driver::TextOf(bar.object()), "Settings");
    Language::main().SetLanguage(SystemLanguage::Chinese);
    // The bar is told by hand to read its key again after the language has changed.
    bar.UpdateLanguage();
    EXPECT_EQ(Driver::TextOf(bar.object()), "设置");

    // The tap gives the field the focus, without which the typed text would have nowhere to go.
    game->Tap(bar.object());
    Input::main().TypeText("猫");
    Input::main().KeyStroke(Input::Key::Enter);
    game->Wait(0.1);
    game->Shot(folder.path() / "input.png");
    // One change for the typed character and one end for Enter, in this order; setting the
    // placeholder or the language must not have reported anything.
    EXPECT_THAT(heard, ElementsAre("猫", "end"));
    EXPECT_EQ(bar.inputField->textComponent->text, "猫");
    EXPECT_FALSE(bar.titlePlaceHold->isActiveAndEnabled());
}

TEST_F(WidgetTest, ATextViewHasRoomForEveryLine) {
    auto& view = Make<UITextView>("UITextView");
    view.SetText("One");
    // The part of the 800 wide line that the text fills is added to one full line of 80, without
    // rounding up to whole lines.
    EXPECT_FLOAT_EQ(view.objScrollContent->rect()->height(),
                    (Common::GetStringLength("One", "Arial", 50) / 800 + 1) * 80);
    // Forty letters, each on a line of its own, are short as a text but need at least 40 * 50 =
    // 2000 in height, so line breaks have to count as well as length.
    view.SetText(ReplaceAll(std::string(40, 'a'), "a", "a\n"));
    EXPECT_GE(view.objScrollContent->rect()->height(), 40 * 50);
}

TEST_F(WidgetTest, PicturesAreScaledToTheRoomTheyAreGiven) {
    auto& tile = Make<UIImageText>("UIImageText");
    tile.UpdateImageByKey("PicResting");
    tile.UpdateTitle("Cloud");
    // The picture fills the width of 300 and keeps its proportions of 4 to 3, hence 225.
    EXPECT_EQ(tile.imageBg->GetBoundSize(), Vector2(300, 225));
    EXPECT_EQ(tile.imageBg->rect().anchoredPosition.y, 50);
    EXPECT_EQ(tile.textTitle->rect().anchoredPosition.y, -150);

    auto& sprite = *Show(R"({"name": "sprite", "rect": "center", "components": {"UISprite": {"keyImage": "PicResting"}},
        "children": [{"name": "objSp", "components": {"SpriteRenderer": {}}}]})")
                        .GetComponent<UISprite>();
    EXPECT_EQ(sprite.frame().size(), Vector2(4, 3));
    sprite.rect().SetSize({8, 3});
    sprite.LayOut();
    // Unlike the tile, the sprite stretches each axis on its own: 8 / 4 = 2 across and 3 / 3 = 1
    // upwards.
    EXPECT_EQ(sprite.objSp->localScale(), Vector3(2, 1, 1));
}

TEST_F(WidgetTest, NewDotsMarkTheFirstAndTheSpinnerTurns) {
    auto& dots = Make<UIScrollViewDot>("ScrollView/UIScrollViewDot");
    dots.SetTotal(5);
    // A second total replaces the first dots instead of adding to them, so three remain, not
    // eight.
    dots.SetTotal(3);
    // Item 7 does not exist among three dots; the call has to leave the first one marked.
    dots.UpdateItem(7);
    ASSERT_EQ(dots.object().childCount(), 3u);
    EXPECT_EQ(dots.listItem[0]->image->sprite.texture, TextureCache::main().Load(UIDot::IMAGE_DOT_SEL));
    EXPECT_EQ(dots.listItem[1]->image->sprite.texture, TextureCache::main().Load(UIDot::IMAGE_DOT_UNSEL));

    auto& spinner = Make<UIViewLoading>("UIViewLoading");
    game->Wait(0.3);
    const TexturePtr before = spinner.imageLoading->texture;
    // The spinner is sampled twice, 0.3 seconds apart, and has to show another texture by then.
    // The check for a non-null first sample keeps a spinner without a picture from passing.
    game->Wait(0.3);
    EXPECT_TRUE(before);
    EXPECT_NE(spinner.imageLoading->texture, before);
}

TEST_F(WidgetTest, ARelayTellsClicksFromLongPressesRepeatsAndCancelledTouches) {
    using enum UITouchEvent::Status;
    auto& relay = Make<UITouchEvent>(
        "UIImage", R"("components": {"UITouchEvent": {"enableLongPress": true, "timeTouchMin": 0.5}})");
    std::vector<int> heard;
    relay.callBackTouch = {owner(), [&](UITouchEvent&, const PointerEvent&, int status) { heard.push_back(status); }};
    // Holds the pointer down for the given time, ends the touch and returns what was heard. The
    // exchange empties the list, so each press is judged alone.
    const auto press = [&](double seconds, bool isCancelled = false) {
        game->Down(Driver::CenterOf(relay.object()));
        game->Wait(seconds);
        isCancelled ? Input::main().PointerCancel() : Input::main().PointerUp();
        game->Wait(0.05);
        return std::exchange(heard, {});
    };
    // The order of the presses matters, as the second begins just 0.05 seconds after the first
    // click. It yields the down status alone, with neither an up nor a click.
    EXPECT_THAT(press(1.8), ElementsAre(STATUS_TOUCH_DOWN, STATUS_TOUCH_UP, STATUS_Click));
    EXPECT_THAT(press(0.2), ElementsAre(STATUS_TOUCH_DOWN));
    // Somewhere between 1.8 and 2.5 seconds a press becomes a long one, which is reported in place
    // of the up and the click.
    EXPECT_THAT(press(2.5), ElementsAre(STATUS_TOUCH_DOWN, STATUS_LongPress));
    // A cancelled touch still reports its up, so a listener can end what it began on the down, but
    // it never becomes a click.
    EXPECT_THAT(press(1, true), ElementsAre(STATUS_TOUCH_DOWN, STATUS_TOUCH_UP));
}

TEST_F(WidgetTest, ADraggedViewKeepsThePointAtWhichItWasGrabbed) {
    auto& view = Object::Create("dragged").AddComponent<UIDragEvent>();
    view.enableDrag = true;
    game->Down(Driver::PointOfWorld({1, 0, 0}));
    // The event passed in is empty, so the view has to take the position from the game's pointer,
    // which is why each call follows a real press or move.
    view.OnUIDragEvent({}, UITouchEvent::STATUS_TOUCH_DOWN);
    game->Move(Driver::PointOfWorld({2, 3, 0}));
    view.OnUIDragEvent({}, UITouchEvent::STATUS_TOUCH_MOVE);
    // Grabbed 1 right of its centre and moved by 1, 3, the view ends at 1, 3; jumping to the
    // pointer would give 2, 3.
    EXPECT_LT(glm::distance(view.object().position(), Vector3(1, 3, 0)), 0.02);
}

}  // namespace

}  // namespace pintu
