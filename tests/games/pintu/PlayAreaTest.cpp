/*
 * Checks the layout arithmetic of the picture puzzle on plain values, with no game running. The
 * first three tests follow a picture through the play area: it is fitted, two strips are taken
 * from the room it leaves, and points are snapped to a goal or clamped to the area. The last two
 * check how pieces are spread over a strip in a grid of cells. Expected numbers are in world
 * units, with the origin in the middle of the screen.
 */
#include <gtest/gtest.h>

#include "games/pintu/PlayArea.h"

namespace pintu {
namespace {

// World y runs from -5 to 5, so a top bar of 1 and a bottom offset of 2 leave the band from -3 to
// 4.
constexpr PlayArea kLandscape{.size = {16, 10}, .heightTopbarWorld = 1, .offsetBottomWorld = 2, .snapSide = 0.5f};
constexpr PlayArea kPortrait{.size = {5, 10}, .heightTopbarWorld = 1, .offsetBottomWorld = 2};

void ExpectNear(const Rect& actual, const Rect& expected, const char* what = "") {
    EXPECT_NEAR(glm::distance(actual.min(), expected.min()) + glm::distance(actual.max(), expected.max()), 0, 1e-5f)
        << ToString(actual.min()) << " " << ToString(actual.max()) << " " << what;
}

TEST(PlayArea, FitsThePictureAndLeavesTwoStripsBesideIt) {
    // The strips keep 1.5 % of the screen's shorter side from the picture and the edges.
    const Rect wide = kLandscape.Fit({2, 2});
    EXPECT_EQ(wide, (Rect{-3, -2.5f, 6, 6}));
    const auto [left, right] = kLandscape.Strips(wide);
    ExpectNear(left, Rect::FromCorners({-7.85f, -2.85f}, {-3.15f, 3.85f}));
    ExpectNear(right, Rect::FromCorners({3.15f, -2.85f}, {7.85f, 3.85f}));

    // This picture is centred at y 0, not in the middle of the band, so the strip above is 1.6
    // high and the one below 0.6.
    const Rect tall = kPortrait.Fit({2, 3});
    EXPECT_EQ(tall, (Rect{-1.5f, -2.25f, 3, 4.5f}));
    const auto [above, below] = kPortrait.Strips(tall);
    ExpectNear(above, Rect::FromCorners({-2.425f, 2.325f}, {2.425f, 3.925f}), "from the picture's top, not its width");
    ExpectNear(below, Rect::FromCorners({-2.425f, -2.925f}, {2.425f, -2.325f}));

    EXPECT_FALSE((PlayArea{.size = {100, 10}, .heightTopbarWorld = 8}.Fit({2, 2}).empty()));
}

TEST(PlayArea, ThePictureShrinksJustAsFarAsThePiecesNeed) {
    const auto stripsWiderThan = [](float width) {
        return [width](const Rect& picture) { return kLandscape.Strips(picture)[0].width >= width; };
    };
    EXPECT_EQ(kLandscape.Fit({2, 2}, stripsWiderThan(1)), kLandscape.Fit({2, 2})) << "where they are wide enough";
    // At full size the strip is 8 - 3 - 2 * 0.15 = 4.7 wide; to reach 5 the picture shrinks from 6
    // to 5.4.
    const Rect shrunk = kLandscape.Fit({2, 2}, stripsWiderThan(5));
    EXPECT_NEAR(kLandscape.Strips(shrunk)[0].width, 5, 1e-4f);
    EXPECT_EQ(shrunk.center(), kLandscape.Fit({2, 2}).center());
    EXPECT_FLOAT_EQ(kLandscape.Fit({2, 2}, stripsWiderThan(99)).width, 0.6f) << "a tenth, where nothing helps";
}

TEST(PlayArea, SnapsOnTheNearEdgesOnlyAndKeepsPiecesWithinReach) {
    // A side of 0.5 about 1 spans 0.75 to 1.25, and only the lower bound counts as inside.
    EXPECT_TRUE(kLandscape.Snaps({1, 1}, {0.75f, 0.75f}));
    EXPECT_FALSE(kLandscape.Snaps({1, 1}, {1.25f, 1}));
    EXPECT_FALSE(kLandscape.Snaps({1, 1}, {1, 1.25f}));

    // A piece's centre may reach the screen's side, but stays half its height inside the band: 4 -
    // 1 = 3 and -3 + 1 = -2. A height of 8 exceeds the band's 7.
    EXPECT_EQ(kLandscape.Clamp({-20, 9}, 2), Vector2(-8, 3));
    EXPECT_EQ(kLandscape.Clamp({0, -9}, 2), Vector2(0, -2));
    EXPECT_EQ(kLandscape.Clamp({0, 9}, 8), Vector2(0, 1)) << "the bottom wins where both cannot be kept";
}

TEST(ScatterGrid, HasACellForEveryPieceAndMovesEachCell) {
    const ScatterGrid grid({0, 0, 3, 2}, 2, 3, {0.9f, 0.9f});
    const std::vector<Vector2> centers = grid.ShuffledCenters();
    ASSERT_EQ(centers.size(), 6u);
    for (int cell = 0; cell < 6; ++cell) {
        const Vector2 center = Vector2(cell % 3, cell / 3) + 0.5f;
        EXPECT_EQ(std::ranges::count(centers, center), 1);
        EXPECT_NE(centers[cell], center);
    }
}

TEST(ScatterGrid, KeepsPiecesApartWhileTheyFitAndLetsThemOverlapEvenlyAfter) {
    struct Case {
        Rect strip;
        int count;
        int rows, cols;
        // The share of a piece under its neighbours. In the 1.5 square, centres lie 0.5 apart both
        // ways, so 0.5 * 0.5 stays free and 0.75 is covered.
        float covered;
    };
    const Case cases[] = {
        {{0, 0, 1, 4}, 4, 4, 1, 0},            // a column of pieces
        {{0, 0, 2.5f, 2.5f}, 4, 2, 2, 0},      // a square, with air between
        {{0, 0, 1, 3}, 4, 4, 1, 2 / 3.f},      // too short: each piece a third under each neighbour
        {{0, 0, 1, 2.5f}, 2, 2, 1, 0},         // more room than pieces
        {{0, 0, 2, 0.5f}, 1, 1, 1, 0},         // a strip lower than a piece
        {{0, 0, 1.5f, 1.5f}, 4, 2, 2, 0.75f},  // half of a piece under each of two neighbours
    };
    for (const Case& test : cases) {
        const ScatterGrid grid = ScatterGrid::For(test.strip, test.count, {1, 1});
        EXPECT_EQ(grid.rows, test.rows) << ToString(test.strip);
        EXPECT_EQ(grid.cols, test.cols) << ToString(test.strip);
        EXPECT_FLOAT_EQ(grid.Covered(), test.covered) << ToString(test.strip);
        EXPECT_EQ(grid.Holds(), test.strip.height >= 1) << ToString(test.strip);
        for (const Vector2 center : grid.ShuffledCenters()) {
            if (!grid.Holds()) break;
            EXPECT_TRUE(test.strip.Contains(center - 0.5f) && test.strip.Contains(center + 0.499f))
                << ToString(test.strip) << " " << ToString(center);
        }
    }
}

}  // namespace
}  // namespace pintu
