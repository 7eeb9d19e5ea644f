/*
 * Plays the jigsaw in the windows of deal::kWindows and checks that loose pieces stay in sight and
 * controls within reach. For each window a single test first examines the options, then deals from
 * 2 to 12 pieces a side and measures each deal fresh, after the next level, with the screen turned
 * and turned back. The options come first because the first deal closes them by tapping Play.
 * Positions on the board are converted to screen rectangles before anything is measured.
 */
#include "app/AppString.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Slider.h"
#include "games/LevelManager.h"
#include "games/pintu/PieceCut.h"
#include "games/pintu/PintuSetup.h"
#include "games/pintu/UIGamePintu.h"
#include "games/pintu/UIPintuBlock.h"
#include "games/pintu/UIPintuOption.h"
#include "games/pintu/UIShapeBar.h"
#include "support/Deal.h"
#include "support/GameTest.h"
#include "support/Jigsaw.h"
#include "support/Reach.h"
#include "uikit/widget/UIButton.h"
#include "uikit/widget/UIText.h"

namespace pintu {
namespace {

using namespace jigsaw;

/// Touching edges are no overlap; rounding leaves a little less than a pixel.
constexpr float kSlack = 0.5f;

class PictureDeal : public GameTest, public testing::WithParamInterface<deal::Window> {
protected:
    /// Every loose piece as it shows on the screen: its cell, and its tabs that reach out to the left and down.
    static std::vector<Rect> LoosePieces() {
        // One cell is the board's area divided by its columns and rows, and a tab reaches out by
        // the share of the cell that Band gives.
        const Vector2 cell = Board().rectMain().size() / Vector2(Board().col, Board().row);
        const Vector2 reach = cell * PieceCut::Band(cell);
        std::vector<Rect> pieces;
        for (const Draggable* piece : Board().listItem()) {
            // Locked pieces lie in their place on the board and would spoil a measure of how the
            // loose ones are spread.
            if (piece->IsItemLock()) continue;
            const PieceCut& cut = static_cast<const UIPintuBlock*>(piece)->cut;
            const Vector2 tabs(cut.sideTypeLeft() == PieceCut::SIDE_TYPE_OUT ? reach.x : 0,
                               cut.sideTypeBottom() == PieceCut::SIDE_TYPE_OUT ? reach.y : 0);
            // A piece's position is its centre. A cell of 100 centred at x = 300 starts at 250,
            // and with a left tab of 20 its rectangle runs from 230 to 350.
            const Vector2 corner = piece->position() - cell / 2.f;
            pieces.push_back(OnScreen(Rect::FromCorners(corner - tabs, corner + cell)));
        }
        return pieces;
    }

    // The screen is passed in because a turned one differs from the window's own size. Pieces must
    // lie apart only up to 4 a side; with more of them the check does not ask for it.
    void ExpectDealt(PixelSize screen, int perSide, const char* when) {
        const deal::Window& window = GetParam();
        const deal::Measure measure =
            deal::Measure::Of(LoosePieces(), OnScreen(Board().rectMain()), window.Room(screen));
        deal::Report(window.Name(), perSide, when, measure);
        const std::string where = fmt::format("{}, {} a side, {}", window.Name(), perSide, when);
        measure.Expect(where, /*isApart=*/perSide <= 4);
        for (const Draggable* piece : Board().listItem()) {
            if (piece->IsItemLock()) {
                // A locked piece has to stand exactly on its cell, also after the board has been
                // laid out anew for another screen.
                EXPECT_EQ(piece->position(), piece->posNormal) << where;
            }
        }
    }

    /// The options' controls lie wholly on the screen, below the top bar and above the banner, none on another.
    void ExpectOptionsFit() {
        const deal::Window& window = GetParam();
        const UIPintuOption& panel = *Driver::Find<UIPintuOption>();
        const Rect topBar = *Driver::RectOf(Driver::Get("objTopBar"));
        // Screen rectangles count y downwards here, so the open area begins at the bar's max().y
        // and ends at the corner of the room the window leaves.
        const Rect open = Rect::FromCorners({0, topBar.max().y}, window.Room(window.size));
        std::vector<std::pair<std::string, Rect>> placed;
        for (const Object* control : {&panel.btnShape->object(), &panel.btnPhoto->object(), &panel.btnCamera->object(),
                                      &panel.btnMusic->object(), &panel.slider->object(), &panel.textTitle->object(),
                                      &panel.btnPlay->object()}) {
            const std::string where = fmt::format("{}, {}", control->name, window.Name());
            ASSERT_TRUE(control->activeSelf()) << where;
            const Rect rect = *Driver::RectOf(*control);
            EXPECT_TRUE(reach::IsWithin(rect, open, kSlack))
                << where << " lies at " << ToString(rect) << ", outside " << ToString(open);
            // A control is compared only with those placed before it, so each of the 21 pairs
            // among the seven is checked once.
            for (const auto& [other, otherRect] : placed) {
                EXPECT_FALSE(reach::Overlap(rect, otherRect, kSlack)) << where << " lies on " << other;
            }
            placed.emplace_back(control->name, rect);
        }
    }

    /// Each control answers a tap at its centre.
    void ExpectOptionsAnswer() {
        const std::string where = GetParam().Name();
        const UIPintuOption& panel = *Driver::Find<UIPintuOption>();
        // An unset preference counts as on. Only the change is checked, since either state may be
        // the starting one, and the second tap restores it.
        const bool isMusicOn = Preferences::main().GetInt(AppString::STR_KEY_BACKGROUND_MUSIC, 1) != 0;
        game->Tap(panel.btnMusic->object());
        EXPECT_NE(Preferences::main().GetInt(AppString::STR_KEY_BACKGROUND_MUSIC, 1) != 0, isMusicOn) << where;
        game->Tap(panel.btnMusic->object());

        game->Tap(panel.btnShape->object());
        EXPECT_TRUE(panel.uiShapeBar->visible()) << where;
        // The second tap has to close the bar again, so the controls tapped next are tried with
        // the panel as it was.
        game->Tap(panel.btnShape->object());
        EXPECT_FALSE(panel.uiShapeBar->visible()) << where;

        game->Tap(panel.btnPhoto->object());
        game->Tap(panel.btnCamera->object());
        // Exactly one call each: none would mean that the tap missed its button, two that it was
        // answered twice.
        EXPECT_EQ(game->host().CallsTo("QuorlOpenImage").size(), 1u) << where;
        EXPECT_EQ(game->host().CallsTo("QuorlOpenCamera").size(), 1u) << where;

        // The middle of the slider lies between 6 and 7 a side.
        game->Tap(panel.slider->object());
        EXPECT_THAT(panel.textTitle->text(), testing::AnyOf("Pieces:36", "Pieces:49")) << where;
    }

    /// The host reports the banner once: a banner keeps its pixels when the screen turns.
    void Turn(PixelSize screen) {
        game->Resize(screen);
        game->Wait(1);
    }

    void Deal(int perSide) {
        // The size has to be set before UpdateLevel, so that the level is dealt with the new
        // number of pieces.
        PintuSetup::main().rowGame = PintuSetup::main().colGame = perSide;
        Driver::Find<UIGamePintu>()->UpdateLevel(LevelManager::main().gameLevel());
        // The options show only when the screen opens.
        if (const UIPintuOption* panel = Driver::Find<UIPintuOption>()) {
            game->Tap(panel->btnPlay->object());
            // Once Play has closed the panel it stays away, so later deals skip this branch.
            EXPECT_FALSE(Driver::Find<UIPintuOption>()) << "Play, " << GetParam().Name();
        }
        game->Wait(1);
    }
};

TEST_P(PictureDeal, KeepsEveryLoosePieceInSightAndTheGuideLargeAndEveryControlWithinReach) {
    const PixelSize window = GetParam().size, turned{window.y, window.x};
    options.size = window;
    StartBare();
    Preferences::main().SetInt(UIPintuOption::STR_KEY_PINTU_OPTION_BLOCK_N, 3);
    Open(*game);
    // The banner has to be up before anything is measured, because the room that the checks allow
    // ends above it.
    deal::ShowBanner(*game, GetParam());
    ExpectOptionsFit();
    ExpectOptionsAnswer();
    for (int perSide = 2; perSide <= 12; ++perSide) {
        Deal(perSide);
        ExpectDealt(window, perSide, "dealt");
        if (perSide == 2) deal::ExpectTopBarFree(GetParam().Name());

        // Called directly, as if the level had been won, to deal the next picture at the same
        // number of pieces.
        Board().onDidNextLevel();
        game->Wait(1);
        ExpectDealt(window, perSide, "next level");

        // Solving comes before the turn, so that ExpectDealt can meet locked pieces, which have to
        // follow the board to their new places.
        Solve(*game, perSide);
        Turn(turned);
        ExpectDealt(turned, perSide, "turned");
        // Turning back is measured as well, since a layout that holds on the turned screen may
        // still fail to return to the first one.
        Turn(window);
        ExpectDealt(window, perSide, "turned back");
    }
    game->Tap("btnBack");
    game->Wait(1);
    EXPECT_FALSE(Driver::Find<UIGamePintu>()) << "Back leaves the game";
}

// Makes one test per window, named after it. GoogleTest needs these names to be unique and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Windows, PictureDeal, testing::ValuesIn(deal::kWindows),
                         [](const auto& info) { return info.param.Name(); });

}  // namespace
}  // namespace pintu
