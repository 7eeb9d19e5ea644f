/*
 * Checks a pooled grid of numbered items: how many fit in a row, which are in sight after
 * scrolling or a new list, and which taps count as clicks. Each test builds a NumberGrid on the
 * canvas with a rule for its columns, changes its size, offset or items, and reads the result from
 * the items in the scene or from the grid's source.
 */
#include "support/GameTest.h"
#include "support/NumberGrid.h"

namespace pintu {
namespace {

using testing::ElementsAre;

class GridListTest : public GameTest {
protected:
    void SetUp() override { StartBare(); }

    /// The numbers in sight, in reading order.
    static std::vector<int> Shown() {
        auto items = Driver::FindAll<NumberItem>();
        // Pooled rows can hold slots without a record, whose content is switched off, so those are
        // dropped before sorting.
        std::erase_if(items, [](const NumberItem* item) { return !item->objContent->activeSelf(); });
        // Sorting by y and then x gives reading order only while the items of one row share
        // exactly the same centre height.
        std::ranges::sort(items, {}, [](const NumberItem* item) {
            const Vector2 centre = Driver::CenterOf(item->object());
            return std::pair(centre.y, centre.x);
        });
        std::vector<int> numbers;
        for (const NumberItem* item : items) numbers.push_back(item->number);
        return numbers;
    }
};

TEST_F(GridListTest, FollowsItsWidthAndRebuildsPooledRows) {
    NumberGrid grid(Driver::Get("Canvas"), {0, 1500}, 7, TilesRule(512));
    const UITableViewControllerBase& source = *grid.source();
    game->Wait(0.1);
    EXPECT_THAT(Shown(), testing::IsEmpty());

    // The rule takes as many columns as keep a tile no wider than 512: 1080 / 512 = 2.1 gives 3
    // columns of 360, and seven items then need 3 rows. At 1024 exactly two fit.
    for (const auto& [width, perRow, height, rows] :
         {std::tuple{1080, 3, 360, 3}, {1024, 2, 512, 4}, {900, 2, 450, 4}, {1600, 4, 400, 2}}) {
        SCOPED_TRACE(width);
        grid.table.rect().SetSize({width, 2048});
        game->Wait(0.1);
        EXPECT_EQ(std::tuple(source.oneCellNum(), source.heightCell(), source.numRows()),
                  std::tuple(perRow, height, rows));
        EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3, 4, 5, 6));
        // The gaps of 10 lie only between items: at width 1080 each gets (1080 - 10 * 2) / 3 =
        // 353.3.
        EXPECT_FLOAT_EQ(source.GetItem(6)->rect().width(), (width - 10.f * (perRow - 1)) / perRow);
    }
    grid.SetItems({});
    EXPECT_THAT(Shown(), testing::IsEmpty());
}

TEST_F(GridListTest, ScrollingReusesRowsAndAShorterListComesIntoSight) {
    NumberGrid grid(Driver::Get("Canvas"), {900, 600}, 10000, ColumnsRule(3, 300));
    for (float y = 0; y <= 1500; y += 100) grid.table.SetOffset({0, y});
    // An offset of 1500 skips 1500 / 300 = 5 rows, or 15 items, and a height of 600 shows two rows
    // of three.
    EXPECT_THAT(Shown(), ElementsAre(15, 16, 17, 18, 19, 20));
    for (float y = 1500; y < 500000; y += 977) grid.table.SetOffset({0, y});
    // A window of 600 touches at most three rows of 300, so three instances serve all 10000 items,
    // even with jumps of 977 that leave the old rows behind.
    EXPECT_EQ(grid.source()->numInstancesCreated(), 3);

    grid.SetItems({8, 9});
    game->Wait(0.1);
    EXPECT_THAT(Shown(), ElementsAre(8, 9));
}

TEST_F(GridListTest, ATapClicksButNotOnALockedItemAnEmptySlotOrInADrag) {
    NumberGrid grid(Driver::Get("Canvas"), {900, 600}, 0, ColumnsRule(2, 280));
    std::vector<int> clicked;
    grid.callbackClick = {grid, [&](NumberItem& item) { clicked.push_back(grid.RecordOf(item)); }};
    grid.SetItems({5, -1, 7, 8, 9});
    game->Wait(0.3);
    // Looks the item up at each call, because centres move once the table scrolls.
    const auto centre = [&](int index) { return Driver::CenterOf(grid.source()->GetItem(index)->object()); };
    const float rightColumn = centre(1).x;

    game->Tap(centre(0));
    game->Tap(centre(1));
    game->Drag(centre(2), centre(0) - Vector2(0, 40));
    game->Wait(2);
    // Three rows of 280 are 840 high, so the table can scroll by 840 - 600 = 240. The drag covers
    // 280 + 40 = 320 and has to settle back at that limit.
    EXPECT_NEAR(grid.table.offset().y, 240, 1);
    game->Tap(Vector2(rightColumn, centre(4).y));
    game->Tap(centre(4));
    EXPECT_THAT(clicked, ElementsAre(5, 9));
}

}  // namespace
}  // namespace pintu
