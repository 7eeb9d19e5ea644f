#pragma once

#include <memory>
#include <string_view>

#include "engine/text/GlyphAtlas.h"

namespace pintu {

/// The app's typeface, the built-in resource "Fonts/Default". It serves whatever font name is asked for.
class Font {
public:
    static Font& main();
    Font();
    ~Font();

    /// The sum of the characters' advances at that size.
    float MeasureWidth(std::string_view text, float fontSize);
    /// How far the pen moves for a character, in font sizes.
    float Advance(char32_t character);
    /// The character's picture at that many pixels to the font size, grown all round by `rim` quarters of a pixel.
    Glyph GlyphOf(char32_t character, int pixelSize, int rim = 0);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace pintu
