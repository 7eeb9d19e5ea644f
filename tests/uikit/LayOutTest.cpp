/*
 * Checks the layout components against positions, sizes and scales worked out by hand, in canvas
 * units with the origin at the parent's centre and y upwards. Most tests build a small tree from
 * JSON, run the layout passes over it and compare the result as text. The passes are repeated
 * because a component reads rects that an earlier pass has written, so a margin applied twice
 * would show as drift. The last test covers the plain grid, which works on a list of objects
 * instead of a parent's children.
 */
#include "app/BannerHeights.h"
#include "engine/ui/RawImage.h"
#include "support/GameTest.h"
#include "uikit/layout/HorizontalOrVerticalLayoutBase.h"
#include "uikit/layout/LayOut.h"
#include "uikit/layout/LayOutGrid.h"
#include "uikit/layout/LayOutScale.h"

namespace pintu {
namespace {

// The tests begin on an upright screen, and only the one for landscape sizes turns it. Components
// whose names end in V therefore act here, while their H counterparts leave the object alone.
class LayOutTest : public GameTest {
protected:
    void SetUp() override {
        StartBare();
        // 100 canvas units on a screen 960 pixels high, whose canvas is 2048 high.
        BannerHeights::main().heightAdPixels = 100 * 960 / 2048.f;
    }

    /// An 800 x 600 parent with `own` (100 x 50 at 7, 9), which carries the components, and two targets.
    static Object& Own(const std::string& components) {
        return *Show(R"({"name": "parent", "rect": {"size": [800, 600]}, "children": [
            {"name": "a", "rect": {"size": [200, 100], "position": [-100, -100]}},
            {"name": "b", "rect": {"size": [100, 100], "position": [250, 200]}},
            {"name": "own", "rect": {"size": [100, 50], "position": [7, 9]}, "components": {)" +
                     components + "}}]}")
                    .FindChild("own");
    }
    // Calls LayOut directly on each component found, so a result does not depend on when the
    // engine would next lay out the scene.
    static void Pass(Object& object) {
        for (LayOutBase* layout : object.GetComponentsInChildren<LayOutBase>()) layout->LayOut();
    }
    /// Every pass must give the same result.
    template <class Read>
    static void ExpectEachPass(Object& object, Read read, const std::string& expected) {
        for (int pass = 0; pass < 3; ++pass) {
            Pass(object);
            EXPECT_EQ(read(), expected) << "pass " << pass;
        }
    }
    // Adding 0.f turns a negative zero into a plain one, which would otherwise print as -0 and
    // fail the text comparison.
    static std::string Pair(Vector2 value) { return fmt::format("({:g}, {:g})", value.x + 0.f, value.y + 0.f); }
};

using Cases = std::vector<std::pair<std::string, std::string>>;

// Against the parent an object lies inside the edge, against a target outside it. UP_LEFT with
// offset 10, 20 gives x = -400 + 50 + 10 = -340 and y = 300 - 25 - 20 = 255. DOWN_RIGHT of a with
// offset 5, 5 gives x = 0 + 50 + 5 = 55 and y = -150 - 25 - 5 = -180.
TEST_F(LayOutTest, PlacesAgainstParentsTargetsAndGaps) {
    // The banner's 100 units count only at the bottom: DOWN gives -300 + 25 + 100 = -175, while
    // RIGHT keeps y at 9. Between two targets the object is centred in the gap, x = (0 + 200) / 2
    // = 100. Between b and the side above it, the far end is the top of the canvas, not of the
    // parent: (250 + 1024) / 2 = 637. An axis whose target is not set keeps its value.
    const Cases cases{
        {R"("LayOutRelation": {"align": "UP_LEFT", "offset": [10, 20]})", "(-340, 255)"},
        {R"("LayOutRelation": {"align": "LEFT", "offset": [10, 20], "isOutSide": true})", "(-390, 9)"},
        {R"("LayOutRelation": {"type": "TARGET", "target": "a", "align": "DOWN_RIGHT", "offset": [5, 5]})",
         "(55, -180)"},
        {R"("LayOutRelation": {"type": "TARGET", "target": "a", "align": "SAME_POSTION"})", "(-100, -100)"},
        {R"("LayOutRelation": {"align": "DOWN", "enableOffsetAdBanner": true})", "(7, -175)"},
        {R"("LayOutRelation": {"align": "RIGHT", "enableOffsetAdBanner": true})", "(350, 9)"},
        {R"("LayOutRelation": {"type": "TARGET", "align": "UP", "enableOffsetAdBanner": true})", "(7, 9)"},
        {R"("LayOutRelation": {"align": "UP", "enableLayout": false})", "(7, 9)"},
        {R"("LayOutRelation2": {"alignY": "UP", "offset": [3, 4]})", "(3, 271)"},
        {R"("LayOutRelation2": {"typeX": "TARGET", "targetX": "a", "alignX": "LEFT", "typeY": "NONE", "enableOffsetAdBanner": true})",
         "(-250, 9)"},
        {R"("LayOutRelation2": {"typeX": "BETWEEN_TWO_TARGET", "targetX": "b", "targetX2": "a", "typeY": "BETWEEN_SIDE_TARGET", "targetY": "b", "alignY": "UP"})",
         "(100, 637)"},
        {R"("LayOutRelation2": {"typeX": "BETWEEN_TWO_TARGET", "targetX": "b"})", "(7, 0)"},
        {R"("LayOutRelationH": {"alignX": "LEFT"}, "LayOutRelationV": {"typeX": "NONE", "alignY": "DOWN"})",
         "(7, -275)"},
        {R"("LayOutBetween": {"type": "PARENT", "targetMain": "a", "align": "DOWN", "offset": [1, 2]})", "(7, -173)"},
        {R"("LayOutBetween": {"type": "TARGET", "targetMain": "a", "target2": "b", "align": "Vertical"})", "(7, 50)"},
    };
    for (const auto& [components, position] : cases) {
        SCOPED_TRACE(components);
        Object& own = Own(components);
        ExpectEachPass(
            own, [&] { return Pair(own.rect()->anchoredPosition); }, position);
    }
}

// A component that took its own last result as the new base would shrink by its margins at each
// pass, so the repeated passes matter most here.
TEST_F(LayOutTest, SizesWithoutPilingUpMargins) {
    // The ratio applies before the margins: 800 * 0.5 - 10 - 30 = 360. MATCH_HEIGHT uses the
    // height already reduced by the banner, 600 - 100 = 500, on both axes. The space above a ends
    // at the parent's top, 300 + 50 = 350, and the gap between a and b is 200 wide. With no
    // targets set, neither margins nor banner may change the size.
    const Cases cases{
        {R"("typeX": "MATCH_PARENT", "ratioW": 0.5, "offsetMin": [10, 5], "offsetMax": [30, 5])", "(360, 50)"},
        {R"("typeX": "MATCH_PARENT_MIN", "typeY": "MATCH_PARENT_MAX")", "(600, 800)"},
        {R"("typeX": "MATCH_HEIGHT", "typeY": "MATCH_PARENT", "enableOffsetAdBanner": true)", "(500, 500)"},
        {R"("typeY": "MATCH_WIDTH", "offsetMin": [10, 10])", "(100, 90)"},
        {R"("typeY": "MATCH_WIDTH", "offsetMin": [10, 10], "typeWidthHeightScale": "MIN")", "(100, 100)"},
        {R"("typeX": "MATCH_TARGET", "target": "a", "typeY": "MATCH_PARENT", "typeWidthHeightScale": "MIN")",
         "(200, 200)"},
        {R"("typeX": "BETWEEN_SIDE_TARGET", "typeY": "BETWEEN_SIDE_TARGET", "target": "a", "sideType": "UP")",
         "(100, 350)"},
        {R"("typeX": "BETWEEN_TWO_TARGET", "target": "b", "target2": "a")", "(200, 50)"},
        {R"("typeX": "MATCH_TARGET", "typeY": "BETWEEN_TWO_TARGET", "offsetMin": [9, 9], "enableOffsetAdBanner": true)",
         "(100, 50)"},
    };
    for (const auto& [fields, size] : cases) {
        SCOPED_TRACE(fields);
        Object& own = Own(R"("LayOutSize": {)" + fields + "}");
        ExpectEachPass(
            own, [&] { return Pair(own.rect()->size()); }, size);
    }

    Object& own =
        Own(R"("LayOutSize": {"typeX": "MATCH_VALUE", "width": 200, "widthH": 300, "enableLandscape": true})");
    EXPECT_EQ(own.rect()->width(), 200);
    // The same component has to switch from width to widthH once the screen is wider than high,
    // without being built again.
    game->Resize(kLandscape);
    Pass(own);
    EXPECT_EQ(own.rect()->width(), 300);
}

TEST_F(LayOutTest, ScalesAPictureToItsParent) {
    // A picture of 200 x 100 in a parent of 800 x 600 has the factors 800 / 200 = 4 and 600 / 100
    // = 6. MIN takes the smaller and so fits inside, MAX takes the larger and covers, and ByX and
    // ByY each follow their own axis.
    const Cases cases{
        {"MIN", "(4, 4)"}, {"MAX", "(6, 6)"}, {"ByX", "(4, 4)"}, {"ByY", "(6, 6)"}, {"SCREEN_MAX", "(40.96, 40.96)"}};
    for (const auto& [type, scale] : cases) {
        SCOPED_TRACE(type);
        Object& own = Own(R"("RawImage": {}, "LayOutScale": {"scaleType": ")" + type + "\"}");
        const auto read = [&] { return Pair(own.localScale()); };
        // Until there is a texture these types have no picture size to divide by, and the scale
        // has to stay at 1.
        if (type != "SCREEN_MAX") ExpectEachPass(own, read, "(1, 1)");
        own.GetComponent<RawImage>()->texture = Texture::Create(Bitmap(200, 100));
        ExpectEachPass(own, read, scale);
    }
}

TEST_F(LayOutTest, ArrangesRowsColumnsAndGrids) {
    const auto arrange = [](const std::string& component, int middleWidth, const std::string& expected) {
        SCOPED_TRACE(component);
        // The doubled braces are literal ones for fmt::format; the three single places take the
        // component, and the width of the hidden child. The tree holds an ignored child, a
        // grandchild and an inactive child, since each of them could wrongly be counted.
        Object& parent =
            Show(fmt::format(R"({{"name": "parent", "rect": {{"size": [600, 400]}}, "components": {{{}}}, "children": [
            {{"name": "ignored", "rect": "center", "components": {{"LayOutElement": {{"ignoreLayout": true}}}}}},
            {{"name": "first", "rect": "center", "children": [{{"name": "grandchild", "rect": "center"}}]}},
            {{"name": "hidden", "active": false, "rect": {{"size": [{}, 100]}}}},
            {{"name": "last", "rect": "center"}}]}})",
                             component, middleWidth));
        // Child indices count the ignored and the hidden object too, so 1 is the first item and 3
        // the last.
        const auto read = [&] {
            return Pair(parent.child(1).rect()->anchoredPosition) + Pair(parent.child(3).rect()->anchoredPosition);
        };
        ExpectEachPass(parent, read, expected);
    };
    // The hidden child keeps its place by default: 100 + 200 + 100 and two gaps make 420, so the
    // first centre is -210 + 50 = -160.
    arrange(R"("LayOutHorizontal": {"space": [10, 0]})", 200, "(-160, 0)(160, 0)");
    // With enableHide off the hidden child is left out: 100 + 10 + 100 = 210, and the first centre
    // is -105 + 50 = -55.
    arrange(R"("LayOutHorizontal": {"space": [10, 0], "enableHide": false})", 200, "(-55, 0)(55, 0)");
    // Aligned to a side, the row also keeps one space from the edge: 300 - 10 - 50 = 240 for the
    // last item.
    arrange(R"("LayOutHorizontal": {"space": [10, 0], "align": "RIGHT"})", 200, "(-80, 0)(240, 0)");
    arrange(R"("LayOutHorizontal": {"childForceExpandWidth": true, "childForceExpandHeight": true})", 200,
            "(-200, 0)(200, 0)");
    // Controlled widths share what four spaces leave over, (600 - 4 * 30) / 3 = 160. From right to
    // left the first item is centred at 300 - 30 - 80 = 190.
    arrange(
        R"("LayOutHorizontal": {"childControlWidth": true, "space": [30, 0], "dispLayHorizontal": "RIGHT_TO_LEFT"})",
        200, "(190, 0)(-190, 0)");
    arrange(R"("LayOutVerticalV": {"space": [0, 10], "align": "UP"}, "LayOutHorizontalH": {})", 200,
            "(0, 140)(0, -80)");
    arrange(R"("LayOutGrid": {"row": 2, "col": 2, "space": [10, 10]})", 100, "(-55, 55)(-55, -55)");
    arrange(R"("LayOutGrid": {"row": 2, "col": 2, "space": [10, 10], "align": "LEFT"})", 100, "(-240, 170)(-240, 60)");
    // Forced expansion spreads the free width over the gaps and both ends: (600 - 300) / 4 = 75,
    // so the first centre is -300 + 75 + 50 = -175.
    arrange(R"("LayOutGrid": {"col": 3, "childForceExpandWidth": true})", 100, "(-175, 0)(175, 0)");
    // A grid without columns has to leave the items where they are instead of dividing by zero.
    arrange(R"("LayOutGrid": {"col": 0})", 100, "(0, 0)(0, 0)");
}

TEST_F(LayOutTest, RowsAndGridsMeasureTheirItemsAndCells) {
    Object& parent = Show(R"({"name": "parent", "rect": {"size": [600, 400]}, "components": {
        "LayOutHorizontal": {"space": [10, 5]}}, "children": [
        {"name": "a", "rect": {"size": [100, 100]}}, {"name": "b", "rect": {"size": [200, 50]}},
        {"name": "c", "rect": {"size": [100, 80]}}]})");
    auto& line = *parent.GetComponent<LayOutHorizontal>();
    line.LayOut();
    // An end of -1 measures the whole row including the space after the last item; any other end
    // stops right after that item, so end 0 is one space plus 100. Heights add up in the same way,
    // although the items stand side by side.
    const struct {
        int end;
        float width, height;
    } totals[] = {{-1, 10 * 4 + 400, 5 * 4 + 230}, {0, 10 + 100, 5 + 100}, {1, 10 * 2 + 300, 5 * 2 + 150}};
    for (const auto& [end, width, height] : totals) {
        EXPECT_EQ(line.GetWidthTotalItem(end), width) << end;
        EXPECT_EQ(line.GetHeightTotalItem(end), height) << end;
    }
    // The whole row is 400 + 2 * 10 = 420 wide, so b starts at -210 + 100 + 10 = -100 and, being
    // 200 wide, is centred at 0.
    EXPECT_EQ(Pair(line.GetItemPostion(*parent.child(1).rect(), 0, 1)), "(0, 0)");

    line.childControlWidth = true;
    EXPECT_EQ(line.GetWidthTotalItem(-1), 600);
    // The share is (600 - 4 * 10) / 3 = 186.667, and the last centre is 300 - 10 - 93.333 =
    // 196.667.
    EXPECT_EQ(Pair(line.GetItemPostion(*parent.child(2).rect(), 0, 2)), "(196.667, 0)");
    // LayOut has not run since the flag was set, so the measuring calls themselves resize the
    // item; they are not free of side effects.
    EXPECT_FLOAT_EQ(parent.child(2).rect()->width(), 560.f / 3) << "the item takes its share";

    auto* grid =
        Show(R"({"name": "grid", "rect": {"size": [400, 400]}, "components": {"LayOutGrid": {"row": 2, "col": 2,
        "space": [10, 10], "enableLayout": false}}})")
            .GetComponent<LayOutGrid>();
    UiRect& item = *Object::CreateUi("item", &grid->object()).rect();
    const struct {
        int r, c;
        const char* centre;
    } cells[] = {{0, 0, "(-55, -55)"}, {1, 0, "(-55, 55)"}, {1, 1, "(55, 55)"}};
    // Rows passed to GetItemPostion count from the bottom: row 0 lies at -55 and row 1 at 55.
    for (const auto& [r, c, centre] : cells) EXPECT_EQ(Pair(grid->GetItemPostion(item, r, c)), centre) << r << c;
    grid->childForceExpandWidth = true;
    EXPECT_EQ(Pair(grid->GetItemPostion(item, 0, 1)), "(83.3333, -55)");
    // Asking for a position overwrites the grid's own space: (400 - 2 * 100) / 3 = 66.667 replaces
    // the 10 given above, and the second centre moves to 33.333 + 50 = 83.333.
    EXPECT_FLOAT_EQ(grid->space.x, 200.f / 3);
}

TEST_F(LayOutTest, ScalesAfterATargetAndByTheRuleItIsGiven) {
    Object& own = Own(R"("RawImage": {}, "LayOutScale": {"scaleType": "TARGET", "target": "a", "ratio": 2})");
    own.parent()->FindChild("a")->SetLocalScale({0.5f, 2, 1});
    Pass(own);
    // The smaller of the target's x and y scales counts for both axes: 0.5 times the ratio of 2 is
    // 1.
    EXPECT_EQ(own.localScale(), Vector3(1));

    auto& scale = *own.GetComponent<LayOutScale>();
    own.GetComponent<RawImage>()->texture = Texture::Create(Bitmap(200, 100));
    // UpdateType has to lay out at once, as no pass follows before the scale is read.
    scale.UpdateType(LayOutScale::Type::MAX);
    EXPECT_EQ(scale.scaleType(), LayOutScale::Type::MAX);
    EXPECT_EQ(own.localScale(), Vector3(12, 12, 1)) << "covering 800 x 600, times the ratio";
}

TEST_F(LayOutTest, PlainGridFillsFromTheLowestRow) {
    LayOut grid;
    grid.row = grid.col = 3;
    grid.rect = {-300, -150, 600, 300};
    for (int i = 0; i < 5; ++i) grid.AddItem(&Object::CreateUi("item"));
    // The destroyed item keeps its slot, so item 4 still belongs in row 1, column 1. With cells of
    // 200 x 100 that is the centre, 0, 0.
    grid.GetItem(1)->Destroy();
    grid.LayOutItem();
    EXPECT_EQ(Pair(grid.GetItem(0)->rect()->anchoredPosition), "(-200, -100)");
    EXPECT_EQ(Pair(grid.GetItem(4)->rect()->anchoredPosition), "(0, 0)");
    // An index past the end gives null, not an error.
    EXPECT_EQ(grid.GetItem(5), nullptr);
    grid.DestroyAllItem();
    EXPECT_EQ(Driver::Find("item"), nullptr);
}

}  // namespace
}  // namespace pintu
