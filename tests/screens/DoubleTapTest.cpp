#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "screens/lists/UIGuankaController.h"
#include "services/LoopbackServices.h"
#include "support/Favourites.h"
#include "support/GameTest.h"
#include "support/Strokes.h"
#include "uikit/collection/UITableViewControllerBase.h"

namespace pintu {
namespace {

Object& Cell(int index) {
    const auto* list = Driver::Find<UITableViewControllerBase>();
    UICellItemBase* cell = list ? list->GetItem(index) : nullptr;
    if (!cell) throw std::runtime_error("the list shows no cell " + std::to_string(index));
    return cell->object();
}

/// Taps and waits until what the tap opened has settled.
void TapAndWait(Driver& game, const Object& object) {
    game.Tap(object);
    game.Wait(1);
}

/// A button that opens a screen, and the way to it from the home screen.
struct Opener {
    const char* name;
    const char* edition;
    std::function<Object&(Driver&)> reach;
};

void PrintTo(const Opener& opener, std::ostream* out) {
    *out << opener.name;
}

const Opener kOpeners[] = {
    {"Play", "picture", [](Driver&) -> Object& { return Driver::Get("btnPlay"); }},
    // The theme list, whose first theme lies under the finger.
    {"WordPlay", "word", [](Driver&) -> Object& { return Driver::Get("btnPlay"); }},
    {"Place", "picture",
     [](Driver& game) -> Object& {
         TapAndWait(game, Driver::Get("btnPlay"));
         return Cell(4);
     }},
    // The fifth level's second tap lands on the options' Play in portrait.
    {"Level", "picture",
     [](Driver& game) -> Object& {
         TapAndWait(game, Driver::Get("btnPlay"));
         TapAndWait(game, Cell(0));
         return Cell(4);
     }},
    {"NetCategory", "picture",
     [](Driver& game) -> Object& {
         TapAndWait(game, Driver::Get("btnNetImage"));
         return Cell(0);
     }},
    {"Back", "picture",
     [](Driver& game) -> Object& {
         TapAndWait(game, Driver::Get("btnPlay"));
         TapAndWait(game, Cell(0));
         return Driver::Get("btnBack");
     }},
    // The third card's second tap lands on the popup's favourite button in portrait.
    {"Favourite", "word",
     [](Driver& game) -> Object& {
         favourites::Open(game, {"山", "水", "火", "人"});
         return Cell(2);
     }},
};

class DoubleTapTest : public GameTest {
protected:
    DoubleTapTest() { options.settings.Set("services", services.url()); }

    /// Taps the button once or twice, on a fresh profile, and answers what is then on the screen and what the host was
    /// asked to do.
    std::vector<std::string> Outcome(const Opener& opener, double gap, bool tapsTwice) {
        options.edition = opener.edition;
        options.dataFolder = folder.path() / fmt::format("{}-{}-{}", opener.name, gap, tapsTwice ? "twice" : "once");
        StartAtHome();
        // A child's finger lands anywhere on the button: here right of and below its middle.
        const Rect button = Driver::RectOf(opener.reach(*game)).value();
        const Vector2 point = button.min() + button.size() * Vector2(0.6f, 0.7f);
        game->host().TakeCalls();
        game->Tap(point);
        game->Wait(gap - Clock::kFrameSeconds);
        tapsTwice ? game->Tap(point) : game->Wait(Clock::kFrameSeconds);
        game->Wait(1);
        std::vector<std::string> seen;
        for (const Object* object : Driver::ActiveObjects()) {
            const auto* text = object->GetComponent<Text>();
            seen.push_back(text ? object->name + ": " + text->text : object->name);
        }
        for (const HostCall& call : game->host().TakeCalls()) seen.push_back(call.className + "." + call.method);
        return seen;
    }

    LoopbackServices services;
};

class EveryOpenerTest : public DoubleTapTest,
                        public testing::WithParamInterface<std::tuple<Opener, double, PixelSize>> {};

TEST_P(EveryOpenerTest, ActsAsOneTap) {
    const auto& [opener, gap, size] = GetParam();
    options.size = size;
    const std::vector<std::string> once = Outcome(opener, gap, false);
    EXPECT_EQ(Outcome(opener, gap, true), once);
}
INSTANTIATE_TEST_SUITE_P(Buttons, EveryOpenerTest,
                         testing::Combine(testing::ValuesIn(kOpeners), testing::Values(0.05, 0.2, 0.3, 0.45, 0.5),
                                          testing::Values(PixelSize(540, 960), PixelSize(1024, 640))),
                         [](const auto& test) {
                             const PixelSize size = std::get<2>(test.param);
                             return fmt::format("{}After{}ms{}", std::get<0>(test.param).name,
                                                std::lround(std::get<1>(test.param) * 1000),
                                                size.x > size.y ? "Landscape" : "Portrait");
                         });

TEST_F(DoubleTapTest, ASecondTapWellAfterTheFirstActsAsUsual) {
    for (const Opener& opener : kOpeners) {
        if (opener.name != std::string_view("Place") && opener.name != std::string_view("WordPlay") &&
            opener.name != std::string_view("Back"))
            continue;
        SCOPED_TRACE(opener.name);
        const std::vector<std::string> twice = Outcome(opener, 0.7, true);
        EXPECT_NE(twice, Outcome(opener, 0.7, false));
        EXPECT_EQ(twice, Outcome(opener, 1.5, true)) << "as a second tap that the child made once the page was seen";
    }
}

TEST_F(DoubleTapTest, TheBackKeyGoesOnAndOnceTheScreenHasBeenSeenATapAndADragOnTheBoardAct) {
    // Once the place list has been seen for a moment, a tap on a place opens it.
    StartAtHome();
    game->Tap("btnPlay");
    game->Wait(Input::kScreenHoldSeconds + 0.05);
    game->Tap(Cell(4));
    game->Wait(1);
    EXPECT_TRUE(Driver::Find<UIGuankaController>()) << "a tap after the hold was dropped";

    options.edition = "word";
    StartAtHome();
    game->Tap("btnPlay");
    game->Back();
    game->Wait(0.5);
    EXPECT_TRUE(Driver::Find("btnLearn")) << "the key is no second tap";

    // Within the hold of the first Play, but after the key: this tap acts.
    TapAndWait(*game, Driver::Get("btnPlay"));
    TapAndWait(*game, Cell(0));
    game->Tap(Cell(0));
    game->Wait(Input::kScreenHoldSeconds);
    strokes::Place(*game, 0);
    EXPECT_TRUE(strokes::Block(0).IsItemLock());
}

}  // namespace
}  // namespace pintu
