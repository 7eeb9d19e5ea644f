/*
 * Drives the interface widgets as a player would: tests lay boxes on a canvas of 1000 x 1000
 * pixels, send pointer, wheel, key and text input, step frames, and read back what was heard or
 * where things stand. Boxes are centred on their parent and y points up, which the pixel positions
 * in the tests rely on. Some tests also check that the loop comes to rest, asking for no further
 * frame. A fault left over at the end fails the test.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TableView.h"

namespace pintu {
namespace {

/// Writes down what it hears.
struct Ear : Component, PressReceiver, BackReceiver {
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    // A press that is taken away ends with "cancel" in place of "up", so the record tells a scroll
    // or a cancelled touch from a release.
    void OnPointerUp(const PointerEvent& event) override { heard += event.isCancelled ? "cancel " : "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnBack() override { heard += "back "; }
    // Empties the record as it returns it, so an expectation covers only what was heard since the
    // last Take.
    std::string Take() { return std::exchange(heard, {}); }
    std::string heard;
};

// Ten thousand rows of height 100, far more than a window can show, so the table has to reuse its
// cells. Tests change count and call ReloadData to make the table notice.
struct Rows : Tracked, TableViewDataSource {
    int GetNumberOfRows(TableView&) override { return count; }
    float GetHeightForRow(TableView&, int) override { return 100; }
    // Asks the table for a spare cell first and builds one only when there is none. Building one
    // every time would defeat the reuse that the test counts.
    TableViewCell* GetCellForRow(TableView& table, int row) override {
        TableViewCell* cell = table.GetReusableCell("TableViewCell");
        if (!cell) {
            cell = &Object::CreateUi("").AddComponent<TableViewCell>();
            cell->object().AddComponent<Image>();
            cell->object().AddComponent<Ear>();
        }
        // Set on every call, since a reused cell still bears the number of the row it showed
        // before.
        cell->object().name = std::to_string(row);
        return cell;
    }
    int count = 10000;
};

/// A screen of 1000 x 1000 pixels with a canvas of one unit a pixel.
class WidgetsTest : public testing::Test {
protected:
    WidgetsTest() {
        canvas.AddComponent<Canvas>();
        engine.Step();
    }
    void TearDown() override { EXPECT_TRUE(Faults::main().Take().empty()); }

    // Static, because the engine member is initialised from it before the constructor's body has
    // run.
    static EngineOptions Options() {
        EngineOptions options;
        options.size = {1000, 1000};
        return options;
    }
    static Object& Box(Object& parent, Vector2 size, Vector2 position = {}) {
        Object& box = Object::CreateUi("box", &parent);
        box.rect()->sizeDelta = size;
        box.rect()->anchoredPosition = position;
        box.AddComponent<Image>();
        return box;
    }
    // Moves in five equal steps with a frame before each: from 300 to 550 the finger passes 350,
    // 400, 450, 500 and 550. A rest before the release lets the speed die away, so the gesture
    // does not end in a fling. The last frame lets the release take effect before the caller
    // looks.
    void Drag(Vector2 from, Vector2 to, double restSeconds = 0) {
        input.PointerDown(from);
        for (int step = 1; step <= 5; ++step) {
            engine.Step();
            input.PointerMove(from + (to - from) * (step / 5.f));
        }
        engine.StepFor(restSeconds);
        input.PointerUp();
        engine.Step();
    }
    void Tap(Vector2 at) { Drag(at, at); }
    // The first call clears requests left from earlier frames. Only a request made during the one
    // frame stepped here counts as unrest.
    void ExpectRest() {
        Scheduler::main().TakeFrameRequest();
        engine.Step();
        EXPECT_FALSE(Scheduler::main().TakeFrameRequest());
    }

    // The engine is declared first, so it is running when the members below fetch the input and
    // create the canvas.
    Engine engine{Options()};
    Input& input = Input::main();
    Object& canvas = Object::CreateUi("canvas");
};

TEST_F(WidgetsTest, AClickNeedsTheReleaseOverTheSameReceiver) {
    Object& box = Box(canvas, {200, 200});
    Box(box, {50, 50});
    Ear& first = box.AddComponent<Ear>();
    Ear& second = box.AddComponent<Ear>();

    // The box spans 400 to 600. The press lands on the small child, which has no receiver of its
    // own, and the release at 580 on the box itself: both lead to the same receivers, so it is a
    // click. A release at 800 is not.
    Drag({500, 500}, {580, 500});
    EXPECT_EQ(first.Take(), "down up click ");
    EXPECT_EQ(second.Take(), "down up click ");

    Drag({500, 500}, {800, 500});
    EXPECT_EQ(first.Take(), "down up ");

    input.PointerDown({500, 500});
    input.PointerCancel();
    // The press is already over, so this release must add neither an "up" nor a click.
    input.PointerUp();
    engine.Step();
    EXPECT_EQ(first.Take(), "down cancel ");
}

TEST_F(WidgetsTest, ClippedPartsTakeNoTouchAndADeafGroupStillShields) {
    Ear& page = Box(canvas, {1000, 1000}).AddComponent<Ear>();
    Object& window = Box(canvas, {100, 100});
    window.AddComponent<Clip>();
    Ear& inner = Box(window, {400, 400}).AddComponent<Ear>();

    // The window shows 450 to 550, while the inner box reaches from 300 to 700. A tap at 650 falls
    // on a part that is clipped away and goes through to the page.
    Tap({650, 500});
    EXPECT_EQ(page.Take(), "down up click ");
    // From here the inner box hears nothing, yet it still covers the page, which must not hear the
    // tap either.
    window.AddComponent<CanvasGroup>().interactable = false;
    Tap({500, 500});
    EXPECT_EQ(page.Take() + inner.Take(), "");
}

TEST_F(WidgetsTest, AButtonMayDestroyItselfWhenClicked) {
    // A handle, not a reference, because it reads as empty once the box is destroyed, which the
    // last line checks.
    Handle<Object> box = &Box(canvas, {200, 200});
    box->AddComponent<Button>().onClick.Add({canvas, [&] { box->Destroy(); }});
    box->AddComponent<Ear>();
    // A press with the secondary button must not count as a click.
    input.PointerDown({500, 500}, PointerEvent::Button::Secondary);
    input.PointerUp();
    engine.Step();
    EXPECT_TRUE(box);
    Tap({500, 500});
    engine.StepFor(0.2);
    EXPECT_FALSE(box);
}

TEST_F(WidgetsTest, BackGoesToTheTopmostActiveReceiverOnly) {
    // Later siblings lie on top, so the overlay beats the page, and the hidden one above both is
    // passed over as inactive. The boxes have no size: Back goes by order, not by place.
    Ear& page = Box(canvas, {}).AddComponent<Ear>();
    Ear& overlay = Box(canvas, {}).AddComponent<Ear>();
    Ear& hidden = Box(canvas, {}).AddComponent<Ear>();
    hidden.object().SetActive(false);
    input.KeyStroke(Input::Key::Back);
    engine.Step();
    EXPECT_EQ(overlay.Take(), "back ");
    EXPECT_EQ(page.Take() + hidden.Take(), "");
}

TEST_F(WidgetsTest, CollidersRankByDistanceThenDepthThenOrderAndBelowTheCanvas) {
    Object::Create("camera").AddComponent<Camera>().object().SetLocalPosition({0, 0, -10});
    // Pieces at x = 2 appear at pixel 700, two units being 200 pixels from the centre. The camera
    // stands at z = -10, so a piece at -1 is nearer than one at 0.
    const auto piece = [](float z) {
        BoxCollider& collider = Object::Create("piece").AddComponent<BoxCollider>();
        collider.object().SetLocalPosition({2, 0, z});
        return &collider;
    };
    BoxCollider *early = piece(-1), *late = piece(-1), *deep = piece(0);
    const Vector2 at(700, 500);
    EXPECT_EQ(input.HitTest({500, 500}), nullptr);
    EXPECT_EQ(input.HitTest(at), &late->object());
    // Without a value from refine the collider counts as missed, and the hit goes to the other
    // piece at the same depth.
    late->refine = [](Vector2) { return std::nullopt; };
    EXPECT_EQ(input.HitTest(at), &early->object());
    // A distance of 0.1 now ranks this piece behind the deeper one, which is hit squarely:
    // distance outweighs depth.
    early->refine = [](Vector2) { return 0.1f; };
    EXPECT_EQ(input.HitTest(at), &deep->object());
    Object& cover = Box(canvas, {1000, 1000});
    EXPECT_EQ(input.HitTest(at), &cover);
}

TEST_F(WidgetsTest, ATableScrollsWithoutClickingAndReusesItsCells) {
    Rows rows;
    TableView& table = Box(canvas, {400, 500}).AddComponent<TableView>();
    table.SetDataSource(rows, rows);
    table.ReloadData();
    // The table spans y from 250 to 750, so row 0 lies at 650 to 750 and row 4 at 250 to 350,
    // where the drags below begin.
    EXPECT_EQ(input.HitTest({500, 740})->name, "0");
    Ear& ear = *table.GetCellAtRow(4)->object().GetComponent<Ear>();

    Drag({500, 300}, {504, 306});
    EXPECT_EQ(ear.Take(), "down up click ") << "a slipping finger still taps";
    Drag({500, 300}, {500, 550}, 0.3);
    EXPECT_EQ(ear.Take(), "down cancel ");
    engine.StepFor(1);
    EXPECT_NEAR(table.offset().y, 250, 0.1) << "a finger that rested does not fling";
    // At an offset of 250 the point 10 below the top edge is 260 down the content, which is row 2.
    EXPECT_EQ(input.HitTest({500, 740})->name, "2");

    Drag({500, 300}, {500, 550});
    engine.StepFor(3);
    EXPECT_GT(table.offset().y, 900);
    // A window of 500 touches at most six rows of 100 at a time, so six cells serve all 10000.
    EXPECT_EQ(table.content->childCount(), 6u);
    ExpectRest();

    // Seven rows are 700 tall in a window of 500, so the offset, above 900 until now, must fall
    // back to 200. With no rows left, the touch meets the table itself.
    rows.count = 7;
    table.ReloadData();
    EXPECT_EQ(table.offset().y, 200);
    EXPECT_EQ(input.HitTest({500, 260})->name, "6");
    rows.count = 0;
    table.ReloadData();
    EXPECT_EQ(input.HitTest({500, 260}), &table.object());
}

TEST_F(WidgetsTest, AScrollViewSpringsBackFromItsEndAndFollowsTheWheel) {
    ScrollView& strip = Box(canvas, {400, 200}).AddComponent<ScrollView>();
    strip.horizontal = true;
    strip.vertical = false;
    strip.content->rect()->SetSize({700, 200});

    // Dragging right from the start pulls the content past its beginning, hence the negative
    // offset. The 60 upward are ignored, as vertical is off.
    Drag({400, 500}, {600, 560});
    EXPECT_LT(strip.offset().x, 0);
    engine.StepFor(1);
    EXPECT_EQ(strip.offset(), Vector2(0));
    ExpectRest();

    // A vertical wheel moves a strip that only scrolls sideways. It must stop at the end, with the
    // right edge of the content on the strip's right edge at 700.
    input.Wheel({0, -9});
    engine.Step();
    EXPECT_EQ(strip.content->rect()->worldFrame().max(), Vector2(700, 600));
}

TEST_F(WidgetsTest, ASliderKeepsItsKnobUnderTheFingerAndOnItsTrack) {
    Slider& slider = Box(canvas, {400, 50}).AddComponent<Slider>();
    slider.knob = &Box(slider.object(), {50, 50});
    // The track runs from 300 to 700, so a tap at 400 gives (400 - 300) / 400 = 0.25. The drag to
    // 990 leaves the track and must stop at 1.
    Tap({400, 500});
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    EXPECT_FLOAT_EQ(slider.knob->position().x, 400);
    Drag({400, 500}, {990, 100});
    EXPECT_EQ(slider.value(), 1);
}

TEST_F(WidgetsTest, AnInputFieldEditsWholeCharactersUntilATouchElsewhere) {
    InputField& field = Box(canvas, {400, 100}).AddComponent<InputField>();
    int ends = 0;
    field.onEndEdit.Add({canvas, [&] { ++ends; }});
    input.TypeText("early");
    Tap({500, 500});
    // The line break is dropped, and Backspace removes the last character whole, though it takes
    // three bytes in UTF-8. What is typed before the field is tapped, or after the tap elsewhere,
    // does not arrive.
    input.TypeText("a拼\n图");
    input.KeyStroke(Input::Key::Backspace);
    Tap({10, 10});
    input.TypeText("late");
    engine.Step();
    EXPECT_EQ(field.text(), "a拼");
    EXPECT_EQ(ends, 1);
}

TEST_F(WidgetsTest, AnAnimatorOpensByItselfAndRefusesAnUnknownKey) {
    // Three scale keys over one second put 0 at the start, 2 at half a second and 1 at the end.
    // Alpha has two keys and so stands at 0.5 halfway.
    const std::string popup = R"({"name": "popup", "components": {"Animator": {"states": {
        "Open": {"seconds": 1, "ease": "Linear", "scale": [0, 2, 1], "alpha": [0, 1]}}}}})";
    Object& object = Prefab::Parse(popup, "Popup")->Instantiate(&canvas);
    engine.Step();
    EXPECT_EQ(object.localScale().x, 0);
    engine.StepFor(0.5);
    EXPECT_NEAR(object.localScale().x, 2, 0.1);
    EXPECT_NEAR(object.GetComponent<CanvasGroup>()->alpha, 0.5, 0.02);
    engine.StepFor(0.6);
    EXPECT_EQ(object.localScale(), Vector3(1));

    LogCapture log;
    // A misspelt key must make the whole parse fail, with the key named in the log, instead of
    // being skipped in silence.
    EXPECT_FALSE(Prefab::Parse(ReplaceAll(popup, "alpha", "alfa"), "Popup"));
    EXPECT_TRUE(Contains(log.text(), "alfa"));
}

TEST_F(WidgetsTest, ParticlesDieOutAndLetTheLoopSleep) {
    auto& confetti = Object::CreateUi("confetti", &canvas).AddComponent<ParticleSystem>();
    confetti.Play();
    engine.StepFor(1);
    EXPECT_TRUE(confetti.isPlaying());
    // The particles are still playing over this spot, yet they must not catch a touch.
    EXPECT_EQ(input.HitTest({500, 500}), nullptr);
    engine.StepFor(2);
    ExpectRest();
}

}  // namespace
}  // namespace pintu
