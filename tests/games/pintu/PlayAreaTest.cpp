#include <gtest/gtest.h>

#include "games/pintu/PlayArea.h"

namespace pintu {
namespace {

constexpr PlayArea kLandscape{.size = {16, 10}, .heightTopbarWorld = 1, .offsetBottomWorld = 2, .snapSide = 0.5f};
constexpr PlayArea kPortrait{.size = {5, 10}, .heightTopbarWorld = 1, .offsetBottomWorld = 2};

TEST(PlayArea, FitsThePictureAndLeavesTwoStripsBesideIt) {
    const Rect wide = kLandscape.Fit({2, 2});
    EXPECT_EQ(wide, (Rect{-3, -2.5f, 6, 6}));
    EXPECT_EQ(kLandscape.Strips(wide), (std::array{Rect{-8, -3, 5, 7}, Rect{3, -3, 5, 7}}));

    const Rect tall = kPortrait.Fit({2, 2});
    EXPECT_EQ(tall, (Rect{-1.5f, -1.5f, 3, 3}));
    EXPECT_EQ(kPortrait.Strips(tall), (std::array{Rect{-2.5f, 1.5f, 5, 2.5f}, Rect{-2.5f, -3, 5, 1.5f}}));

    EXPECT_FALSE((PlayArea{.size = {100, 10}, .heightTopbarWorld = 8}.Fit({2, 2}).empty()));
}

TEST(PlayArea, ThePictureShrinksWhereTheStripsCouldNotHoldThePiecesBesideIt) {
    // Each strip must hold as much as the picture's own side: the narrower strip of portrait decides there.
    const Rect wide = kLandscape.Fit({2, 2}, {1, 0});
    EXPECT_FLOAT_EQ(wide.width, 16.f / 3);
    for (const Rect& strip : kLandscape.Strips(wide)) EXPECT_FLOAT_EQ(strip.width, wide.width);

    const Rect tall = kPortrait.Fit({2, 2}, {0, 1});
    EXPECT_FLOAT_EQ(tall.height, 2);
    EXPECT_FLOAT_EQ(kPortrait.Strips(tall)[1].height, tall.height);

    EXPECT_EQ(kLandscape.Fit({2, 2}, {0, 5}), kLandscape.Fit({2, 2})) << "room across the strips only";
    EXPECT_EQ(kLandscape.Fit({2, 2}, {0.1f, 0}), kLandscape.Fit({2, 2})) << "where they are wide enough already";
}

TEST(PlayArea, SnapsOnTheNearEdgesOnlyAndKeepsPiecesWithinReach) {
    EXPECT_TRUE(kLandscape.Snaps({1, 1}, {0.75f, 0.75f}));
    EXPECT_FALSE(kLandscape.Snaps({1, 1}, {1.25f, 1}));
    EXPECT_FALSE(kLandscape.Snaps({1, 1}, {1, 1.25f}));

    EXPECT_EQ(kLandscape.Clamp({-20, 9}, 2), Vector2(-8, 3));
    EXPECT_EQ(kLandscape.Clamp({0, -9}, 2), Vector2(0, -2));
    EXPECT_EQ(kLandscape.Clamp({0, 9}, 8), Vector2(0, 1)) << "the bottom wins where both cannot be kept";
}

TEST(ScatterGrid, HasACellForEveryPieceAndMovesEachCell) {
    EXPECT_EQ(ScatterGrid({0, 0, 4, 1}, 5, 2).rows, 1);

    const ScatterGrid grid({0, 0, 3, 2}, 5, 0.9f);
    const std::vector<Vector2> centers = grid.ShuffledCenters();
    ASSERT_EQ(centers.size(), 6u);
    for (int cell = 0; cell < 6; ++cell) {
        const Vector2 center = Vector2(cell % 3, cell / 3) + 0.5f;
        EXPECT_EQ(std::ranges::count(centers, center), 1);
        EXPECT_NE(centers[cell], center);
    }
}

}  // namespace
}  // namespace pintu
