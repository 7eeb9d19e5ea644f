/*
 * Checks how stroke data becomes SVG text and how the stroke view draws a word. One test calls the
 * text helpers directly; the others share a fixture that starts the word edition, picks one level
 * record, has it parsed and shows the view in magenta. Drawing is judged by counting the magenta
 * pixels of captured frames.
 */
#include "engine/render/Renderer.h"
#include "games/word/LevelParseWord.h"
#include "games/word/ParseWordPointInfo.h"
#include "games/word/UIWordSVG.h"
#include "support/GameTest.h"

namespace pintu {
namespace {

TEST(StrokeTextTest, CentreLinesAndColoursAreWrittenAsSvg) {
    const WordPointInfo info{{"M 0 0"}, {{{10, 20}, {30, -40}, {50, 60}}}};
    // The last two arguments are a half-open range of points: an end of 9 is cut to the three
    // there are, and 1 to 2 gives point 1 alone, opening the path with M. An empty range or an
    // absent stroke gives empty text.
    EXPECT_EQ(ParseWordPointInfo::Point2SVGPath(info, 0, 0, 9), "M 10 20 L 30 -40 L 50 60 ");
    EXPECT_EQ(ParseWordPointInfo::Point2SVGPath(info, 0, 1, 2), "M 30 -40 ");
    EXPECT_EQ(ParseWordPointInfo::Point2SVGPath(info, 0, 0, 0), "");
    EXPECT_EQ(ParseWordPointInfo::Point2SVGPath(info, 1, 0, 3), "");
    // Half of 255 is 127.5, which is cut to 7F and not rounded up to 80; the alpha of 0 leaves no
    // trace in the text.
    EXPECT_EQ(ParseWordPointInfo::Color2SVGColor({1, 0.5f, 0, 0}), "#FF7F00");
}

class StrokeViewTest : public GameTest {
protected:
    void SetUp() override {
        options.edition = "word";
        StartBare();
        for (const ItemInfoPtr& level : LevelParseWord::ReadLevels(0)) {
            if (level->id == "三") three = std::static_pointer_cast<WordItemInfo>(level);
        }
        ASSERT_TRUE(three);
        LevelParseWord::main().ParseItem(*three);
        view = Show("AppCommon/Prefab/SVG/UIWordSVG").GetComponent<UIWordSVG>();
        view->colorWord = {1, 0, 1, 1};
    }
    static int InkOnScreen() {
        const Bitmap screen = Renderer::main().CaptureScreen();
        int count = 0;
        for (int y = 0; y < screen.height; ++y) {
            // Equality is exact, so a pixel blended at a stroke's edge is not counted.
            for (int x = 0; x < screen.width; ++x) count += screen.GetPixel(x, y) == Color{1, 0, 1, 1};
        }
        return count;
    }

    WordItemInfoPtr three;
    Handle<UIWordSVG> view;
};

TEST_F(StrokeViewTest, ARecordGainsItsRowAndKeepsItsDetail) {
    EXPECT_EQ(three->wordCode, "4e09");
    EXPECT_TRUE(LevelParseWord::ReadLevels(0).at(2)->pic.ends_with("/image_detail/3.jpg"));
    EXPECT_EQ(three->dbInfo.pinyin, "sān");
    EXPECT_EQ(three->dbInfo.imagetitle, "three");
}

TEST_F(StrokeViewTest, TheTypeChoosesTheStrokes) {
    using enum UIWordSVG::Type;
    // With the index at 1, TO_STROKE shows strokes 0 and 1, and ONE_STROKE shows stroke 1 alone.
    // The same view is loaded each time, so the counts also prove that earlier strokes are
    // removed.
    view->indexStroke = 1;
    for (const auto& [type, count] : {std::pair{NONE, 3u}, {TO_STROKE, 2u}, {ONE_STROKE, 1u}}) {
        view->type = type;
        view->LoadWord(three);
        EXPECT_EQ(view->object().childCount(), count);
    }
    const int ink = InkOnScreen();
    game->Wait(1);
    EXPECT_EQ(InkOnScreen(), ink) << "only the demonstration moves";
}

TEST_F(StrokeViewTest, TheDemonstrationDrawsEachStrokeWithinItsOutlineAndStartsAgain) {
    view->type = UIWordSVG::Type::DEMO;
    view->LoadWord(three);
    const int whole = InkOnScreen();
    std::vector<int> steps, expected;
    view->callBackAnimate = {*view, [&](UIWordSVG&, int stroke) { steps.push_back(stroke); }};
    for (int stroke = 0; stroke < 3; ++stroke) {
        // One report per centre line point: lines of 3, 2 and 4 points would give 0 0 0 1 1 2 2 2
        // 2, and the closing 0 is the demonstration starting over.
        expected.insert(expected.end(), three->pointInfo->listMedian[stroke].size(), stroke);
    }
    expected.push_back(0);

    std::vector<int> ink;
    for (int frame = 0; frame < 1000 && steps.size() < expected.size(); ++frame) {
        game->engine().Step();
        // At most one sample per frame, so ink[i] belongs to steps[i] as long as no frame brings
        // two reports.
        if (ink.size() < steps.size()) ink.push_back(InkOnScreen());
    }
    ASSERT_EQ(steps, expected);
    const std::span first(ink.data(), three->pointInfo->listMedian[0].size());
    EXPECT_TRUE(std::ranges::is_sorted(first));
    // If the word has 5000 pixels of ink at loading, the first stroke must add more than 500 and
    // end below 5050.
    EXPECT_GT(first.back() - first.front(), whole / 10);
    EXPECT_LT(first.back(), whole * 1.01) << "the brush, which is wider than the stroke, must be trimmed";
}

}  // namespace
}  // namespace pintu
