/*
 * Lays text out into a cache and paints it letter by letter. Cache::Update breaks the lines and,
 * if allowed, shrinks them until they fit, but only when the text or a setting has changed. Paint
 * calls contentSize first, which brings the cache up to date, and then reads the size and lines
 * from it. preferredHeight measures on its own at full size and leaves the cache alone.
 */
#include "engine/ui/Text.h"

#include <limits>

#include "engine/scene/Fields.h"
#include "engine/text/Font.h"
#include "engine/text/LineBreaker.h"

namespace pintu {
namespace {

/// Below the middle of a line, in font sizes: this centres both Chinese characters and Latin capitals.
constexpr float kBaseline = 0.36f;
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShare = 0.3f;
/// Larger letters are magnified rather than drawn anew.
constexpr float kLargestGlyph = 480;

TextLines LinesAt(const Text& view, std::u32string_view characters, float size) {
    // Lines are measured in font sizes: a rectangle 320 wide holds 5 at size 64.
    return BreakLines(characters, view.wrap ? view.rect().width() / size : std::numeric_limits<float>::infinity());
}

}  // namespace

/// The lines as they were last laid out, and what they depend on.
struct Text::Cache {
    void Update(const Text& view) {
        const Settings now{view.rect().size(), view.fontSize, view.wrap, view.shrinkToFit, view.lineSpacing};
        if (settings == now && text == view.text) return;
        settings = now;
        text = view.text;
        const std::u32string characters = DecodeUtf8(text);
        const float fullSize = static_cast<float>(std::max(view.fontSize, 1));
        // From 64 it tries 60.8, 57.76 and so on, and stops before falling below 19.2; the last
        // size tried stands even if it does not fit.
        for (size = fullSize;; size *= kShrinkStep) {
            layout = LinesAt(view, characters, size);
            if (!view.shrinkToFit || Fits() || size * kShrinkStep < fullSize * kSmallestShare) break;
        }
    }

    /// The spacing above the first line and below the last may stick out.
    bool Fits() const {
        // Two lines at a spacing of 1.25 need 2.25 font sizes here, though contentSize counts 2.5.
        const float height = (static_cast<float>(layout.lines.size()) - 1) * settings.lineSpacing + 1;
        const Vector2 excess = Vector2(layout.widest, height) * size - settings.room;
        // The half unit of tolerance keeps rounding from shrinking text that just fits.
        return !layout.hasBrokenWord && excess.x <= 0.5f && excess.y <= 0.5f;
    }

    // Whatever else the layout comes to depend on must be added here, or changing it would leave
    // old lines on show.
    struct Settings {
        Vector2 room{0};
        int fontSize = -1;
        bool wrap = false, shrinkToFit = false;
        float lineSpacing = 0;
        bool operator==(const Settings&) const = default;
    } settings;
    std::string text;
    TextLines layout;
    float size = 0;
};

PINTU_COMPONENT(Text, Graphic);

void Text::Describe(Fields<Text>& fields) {
    fields.Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Enum("align", &Text::align, {"Left", "Center", "Right"})
        .Enum("verticalAlign", &Text::verticalAlign, {"Top", "Middle", "Bottom"})
        .Field("wrap", &Text::wrap)
        .Field("shrinkToFit", &Text::shrinkToFit)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("outlineWidth", &Text::outlineWidth)
        .Field("outlineColor", &Text::outlineColor);
}

Text::Text() : cache_(std::make_unique<Cache>()) {}

// Defined here because unique_ptr needs the complete Cache to destroy it.
Text::~Text() = default;

Vector2 Text::contentSize() const {
    cache_->Update(*this);
    return Vector2(cache_->layout.widest, cache_->layout.lines.size() * lineSpacing) * cache_->size;
}

float Text::preferredHeight() const {
    const float size = static_cast<float>(std::max(fontSize, 1));
    return LinesAt(*this, DecodeUtf8(text), size).lines.size() * lineSpacing * size;
}

void Text::Paint(Painter& painter) {
    if (text.empty()) return;
    const float spareHeight = rect().height() - contentSize().y;
    const float size = cache_->size;
    // At size 64 and 10 pixels per unit a letter would take 640 pixels; the scale drops to 7.5, so
    // it is made at 480 and its quad keeps the full size.
    const float pixelsPerUnit = std::min(painter.pixelsPerUnit(), kLargestGlyph / size);
    // The negated test also turns away a NaN scale.
    if (!(pixelsPerUnit * size >= 1)) return;
    const int pixelSize = static_cast<int>(std::lround(pixelsPerUnit * size));
    const Rect frame = rect().frame();
    Font& font = Font::main();

    // The first baseline lies half a line plus kBaseline below the top of the text: 63.04 units at
    // size 64 and spacing 1.25.
    const auto paintLetters = [&](Color tint, int rim) {
        // Both alignments count 0, 1, 2 for none, half and all of the spare room.
        float y =
            frame.max().y - spareHeight * static_cast<int>(verticalAlign) / 2 - (lineSpacing / 2 + kBaseline) * size;
        for (const TextLines::Line& line : cache_->layout.lines) {
            float x = frame.x + (frame.width - line.width * size) * static_cast<int>(align) / 2;
            for (const char32_t character : line.characters) {
                // A character without a page draws nothing but still advances the pen.
                if (const Glyph glyph = font.GlyphOf(character, pixelSize, rim); glyph.page) {
                    const Vector2 corner = painter.SnapToPixel({x, y}) + glyph.box.min() / pixelsPerUnit;
                    painter.Quad(Rect::FromCorners(corner, corner + glyph.box.size() / pixelsPerUnit), glyph.uv, tint,
                                 glyph.page, material.get());
                }
                x += font.Advance(character) * size;
            }
            y -= lineSpacing * size;
        }
    };
    // The rim goes first, so that the letters cover its inner part.
    if (outlineWidth > 0) {
        // The rim shrinks with the text: a width of 4 at font size 64 becomes 2 units when the
        // text is shown at 32. It is capped at half the letter size.
        const float rim = std::min(outlineWidth * size / std::max(fontSize, 1), size / 2) * pixelsPerUnit;
        // The rim is passed in quarter pixels, rounded up, and fades along with the text's own
        // alpha.
        paintLetters({outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * color.a},
                     static_cast<int>(std::ceil(rim * 4)));
    }
    paintLetters(color, 0);
}

}  // namespace pintu
