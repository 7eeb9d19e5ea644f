/*
 * Splits text at newlines into paragraphs, then cuts each greedily, line by line, until it is used
 * up. A line's length is found by adding up the main font's advances while remembering the latest
 * permitted break. Trailing spaces go after the cut, so they count neither in a line's width nor
 * in the widest.
 */
#include "engine/text/LineBreaker.h"

#include "engine/text/Font.h"

namespace pintu {
namespace {

constexpr std::u32string_view kClosingMarks = U"，。、；：？！）》」』】〉”’…,.;:?!)]%";
constexpr std::u32string_view kOpeningMarks = U"（《「『【〈“‘([";
/// A rectangle sized from a measured width must hold that text despite rounding.
constexpr float kSlack = 0.002f;

bool IsAmong(char32_t character, std::u32string_view marks) {
    return marks.find(character) != marks.npos;
}

bool IsIdeographic(char32_t character) {
    return character >= 0x2E80;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (after == U' ' || IsAmong(after, kClosingMarks) || IsAmong(before, kOpeningMarks)) return false;
    return IsAmong(before, U" -/") || IsIdeographic(before) || IsIdeographic(after);
}

/// How many characters of the paragraph go on its first line.
size_t FirstLineLength(std::u32string_view paragraph, float width, bool& hasBrokenWord) {
    size_t lastBreak = 0;
    float used = 0;
    for (size_t i = 0; i < paragraph.size(); ++i) {
        if (i > 0 && MayBreakBetween(paragraph[i - 1], paragraph[i])) lastBreak = i;
        used += Font::main().Advance(paragraph[i]);
        // The first character is taken however wide it is, so the caller's loop always moves on.
        // Spaces may overhang: at width 3 with advances of 1, "ab cd" overflows at c and is cut at
        // 3, after the space.
        if (i == 0 || paragraph[i] == U' ' || used <= width + kSlack) continue;
        hasBrokenWord |= lastBreak == 0;
        return lastBreak > 0 ? lastBreak : i;
    }
    return paragraph.size();
}

void AddLine(TextLines& result, std::u32string_view characters) {
    TextLines::Line& line = result.lines.emplace_back(std::u32string(characters));
    for (const char32_t character : characters) line.width += Font::main().Advance(character);
    result.widest = std::max(result.widest, line.width);
}

}  // namespace

TextLines BreakLines(std::u32string_view text, float width) {
    TextLines result;
    // With `<=`, a newline at the very end still yields a last, empty line.
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        std::u32string_view paragraph = text.substr(start, text.find(U'\n', start) - start);
        start += paragraph.size() + 1;
        do {
            std::u32string_view line = paragraph.substr(0, FirstLineLength(paragraph, width, result.hasBrokenWord));
            paragraph.remove_prefix(line.size());
            // For a line of spaces alone the search gives npos, and adding 1 wraps to 0.
            AddLine(result, line.substr(0, line.find_last_not_of(U' ') + 1));
        } while (!paragraph.empty());
    }
    return result;
}

}  // namespace pintu
