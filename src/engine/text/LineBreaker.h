#pragma once

#include <string>
#include <vector>

namespace pintu {

/// A text cut into lines. Widths are in font sizes.
struct TextLines {
    struct Line {
        std::u32string characters;
        float width = 0;
    };

    std::vector<Line> lines;
    float widest = 0;
    /// Whether a word was too long for a line of its own.
    bool hasBrokenWord = false;
};

/// Cuts at line breaks and wherever a line would exceed `width`: after spaces and hyphens and between Chinese
/// characters, but never before a closing mark or after an opening one.
TextLines BreakLines(std::u32string_view text, float width);

}  // namespace pintu
