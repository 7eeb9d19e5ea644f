/*
 * Checks how text is broken into lines, placed, outlined and shrunk, and how the font keeps its
 * glyphs in texture pages. The fixture shows one Text on a canvas, and Ink finds where its light
 * pixels fall on the captured screen, so layout is judged by what is seen. The glyph tests ask
 * Font::main() directly and watch the bytes that textures take.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/text/Font.h"
#include "engine/text/LineBreaker.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/TempFolder.h"

namespace pintu {
namespace {

class TextTest : public testing::Test {
protected:
    TextTest() {
        text.object().parent()->AddComponent<Canvas>();
        text.rect().sizeDelta = {200, 100};  // From (100, 100) to (300, 200) on the screen.
    }

    /// The box around all that is not black.
    static Rect Ink() {
        const Bitmap screen = Renderer::main().CaptureScreen();
        // Starts inside out so that the first light pixel sets both corners. Something must be
        // visible, or the box stays that way.
        Vector2 min(1e6), max(0);
        for (int i = 0; i < screen.width * screen.height; ++i) {
            // Three bytes a pixel, of which the red one is enough for white letters.
            if (screen.pixels[i * 3] < 64) continue;
            const Vector2 point(i % screen.width, i / screen.width);
            min = glm::min(min, point);
            // The far corner of the pixel, so that a single one has a width of 1.
            max = glm::max(max, point + 1.f);
        }
        return Rect::FromCorners(min, max);
    }

    // The font's resources come from the build folder, so the content must be there before these
    // tests run.
    Engine engine{{.size = PixelSize(400, 300), .resourceFolder = BuildFolder() / "content/picture/Resources"}};
    Text& text = Object::CreateUi("text", &Object::CreateUi("canvas")).AddComponent<Text>();
};

// `room` is a text whose width is the limit, and "|" marks the end of each line. The closing mark
// 。 may not begin a line and takes 三 along, and 《 may not end one. Words break only if they are
// longer than a line, and with no room at all each line still takes one character.
TEST_F(TextTest, LinesBreakWhereAReaderExpects) {
    const struct {
        const char *text, *room, *lines;
    } cases[] = {
        {"one two three", "one two t", "one two|three|"},
        {"一二三四五", "一二三", "一二三|四五|"},
        {"一二三。四", "一二三", "一二|三。四|"},
        {"一二《三》", "一二三", "一二|《三》|"},
        {"一二 jigsaw", "一二 jig", "一二|jigsaw|"},
        {"a\r\n\nb", "aaaa", "a\r||b|"},
        {"aaaaa", "aaa", "aaa|aa|"},
        {"ab", "", "a|b|"},
    };
    for (const auto& [source, room, expected] : cases) {
        std::string lines;
        for (const auto& line : BreakLines(DecodeUtf8(source), Font::main().MeasureWidth(room, 1)).lines) {
            lines += EncodeUtf8(line.characters) + "|";
        }
        EXPECT_EQ(lines, expected);
    }
}

TEST_F(TextTest, LettersFollowAlignmentAndOutline) {
    text.text = "国";
    const Rect centered = Ink();
    EXPECT_LT(glm::distance(centered.center(), Vector2(200, 150)), 3);
    text.align = Text::Align::Right;
    text.verticalAlign = Text::VerticalAlign::Top;
    // From the centre to the edge is half the free space: 68 = (200 - 64) / 2 across and 10 = (100
    // - 80) / 2 upwards.
    EXPECT_EQ(Ink().min() - centered.min(), Vector2(68, 10));
    text.outlineWidth = 4;
    // Must be light, as Ink does not see black. Four pixels on each side make the letter 8 wider.
    text.outlineColor = Color::White();
    EXPECT_NEAR(Ink().width, centered.width + 8, 1);
}

TEST_F(TextTest, ALongTextShrinksIntoItsRectangle) {
    text.text = "Congratulations, 你完成了这一幅拼图！";
    const Rect ink = Ink();
    // Equal only if the ink lies wholly inside the text's rectangle.
    EXPECT_EQ(ink.Intersection({100, 100, 200, 100}), ink);
    EXPECT_GT(ink.width, 160);
    // At its full size the text needs more than twice the 100 there are, so it really had to
    // shrink; the width above shows that it did not shrink too far.
    EXPECT_GT(text.preferredHeight(), 200);
}

TEST_F(TextTest, ASmallPageTakesTheTextAndALargerGlyphGetsAPageThatHoldsIt) {
    /// The coverage that the glyph's page holds where its place says.
    const auto inkOf = [](const Glyph& glyph) {
        const Bitmap page = glyph.page->ReadPixels();
        const Vector2 side(page.width, page.height);
        const PixelSize min(glyph.uv.min() * side), max(glyph.uv.max() * side);
        EXPECT_TRUE(min.x >= 0 && min.y >= 0 && max.x <= page.width && max.y <= page.height);
        int ink = 0;
        for (int y = min.y; y < max.y; ++y) {
            for (int x = min.x; x < max.x; ++x) ink += page.GetPixel(x, y).a > 0.5f;
        }
        return ink;
    };
    const size_t before = Texture::bytesInUse();
    const Glyph small = Font::main().GlyphOf(U'拼', 60);
    ASSERT_TRUE(small.page);
    EXPECT_EQ(small.page->width(), 512);
    // One byte a pixel, and a single page for the first glyph.
    EXPECT_EQ(Texture::bytesInUse() - before, 512u * 512);
    const Glyph large = Font::main().GlyphOf(U'图', 700);
    ASSERT_TRUE(large.page);
    // A glyph of 700 does not fit on 512, so it gets a page of twice the side.
    EXPECT_EQ(large.page->width(), 1024);
    EXPECT_GT(inkOf(large), 100 * 100);
    // Checked after the large glyph was added, which must neither wipe nor replace the first page.
    EXPECT_GT(inkOf(small), 10 * 10);
    EXPECT_EQ(Font::main().GlyphOf(U'拼', 60).page, small.page);
}

TEST_F(TextTest, LettersSurviveAFullAtlas) {
    text.text = "拼图";
    const Bitmap before = Renderer::main().CaptureScreen();
    // At 480 x 480 bytes each, 120 glyphs would come to some 27 million bytes, well over the limit
    // below, so older pages have to be given up. The text on the screen must look the same
    // afterwards.
    for (char32_t character = U'一'; character < U'一' + 120; ++character) Font::main().GlyphOf(character, 480);
    EXPECT_TRUE(Renderer::main().CaptureScreen().pixels == before.pixels);
    EXPECT_LT(Texture::bytesInUse(), 14u << 20);
}

}  // namespace
}  // namespace pintu
