#include "engine/storage/Preferences.h"
#include "games/LevelManager.h"
#include "games/pintu/PintuSetup.h"
#include "games/pintu/UIGamePintu.h"
#include "games/pintu/UIPintuOption.h"
#include "support/Deal.h"
#include "support/GameTest.h"
#include "support/Jigsaw.h"

namespace pintu {
namespace {

using namespace jigsaw;

class PictureDeal : public GameTest, public testing::WithParamInterface<PixelSize> {
protected:
    /// Every loose piece's cell, on the screen.
    static std::vector<Rect> LooseCells() {
        const Vector2 cell = Board().rectMain().size() / Vector2(Board().col, Board().row);
        std::vector<Rect> cells;
        for (const Draggable* piece : Board().listItem()) {
            if (!piece->IsItemLock()) cells.push_back(OnScreen(Rect::FromCenter(piece->position(), cell)));
        }
        return cells;
    }

    void ExpectDealt(PixelSize window, int perSide, const char* when) {
        const deal::Measure measure = deal::Measure::Of(LooseCells(), OnScreen(Board().rectMain()), window);
        deal::Report(fmt::format("{}x{}", window.x, window.y), perSide, when, measure);
        const std::string where = fmt::format("{}x{}, {} a side, {}", window.x, window.y, perSide, when);
        measure.Expect(where, /*isApart=*/perSide <= 4);
        for (const Draggable* piece : Board().listItem()) {
            if (piece->IsItemLock()) {
                EXPECT_EQ(piece->position(), piece->posNormal) << where;
            }
        }
    }

    void Deal(int perSide) {
        PintuSetup::main().rowGame = PintuSetup::main().colGame = perSide;
        Driver::Find<UIGamePintu>()->UpdateLevel(LevelManager::main().gameLevel());
        // The options show only when the screen opens.
        if (Driver::Find("btnPlay")) game->Tap("btnPlay");
        game->Wait(1);
    }
};

TEST_P(PictureDeal, KeepsEveryLoosePieceInSightAndTheGuideLarge) {
    const PixelSize window = GetParam(), turned{window.y, window.x};
    options.size = window;
    StartBare();
    Preferences::main().SetInt(UIPintuOption::STR_KEY_PINTU_OPTION_BLOCK_N, 3);
    Open(*game);
    for (int perSide = 2; perSide <= 12; ++perSide) {
        Deal(perSide);
        ExpectDealt(window, perSide, "dealt");

        Board().onDidNextLevel();
        game->Wait(1);
        ExpectDealt(window, perSide, "next level");

        Solve(*game, perSide);
        game->Resize(turned);
        game->Wait(1);
        ExpectDealt(turned, perSide, "turned");
        game->Resize(window);
        game->Wait(1);
        ExpectDealt(window, perSide, "turned back");
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, PictureDeal, testing::ValuesIn(deal::kWindows),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace pintu
