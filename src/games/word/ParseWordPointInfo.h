#pragma once

#include "games/word/WordItemInfo.h"

namespace pintu {

/// Reads stroke files, and makes the SVG texts of their strokes. A stroke outside the character gives empty path data.
class ParseWordPointInfo {
public:
    /// None, after an error that names the file, when it is missing or faulty.
    static std::optional<WordPointInfo> ParseWordJson(const std::string& code);

    /// The centre-line points from `indexStart` up to, but without, `indexEnd`, as SVG path data.
    static std::string Point2SVGPath(const WordPointInfo& info, int indexStroke, int indexStart, int indexEnd);
    static std::string Color2SVGColor(Color color);
    static int GetWordMedianPointCount(const WordPointInfo& info, int indexStroke);

    /// The stroke's outline. All texts share one canvas, so that a character's strokes overlay exactly.
    static std::string GetWordSVG(const WordPointInfo& info, int idx);
    /// A part of the stroke's centre line.
    static std::string GetWordMedianSVG(const WordPointInfo& info, int idx, int indexStart, int indexEnd, Color color,
                                        int width);
};

}  // namespace pintu
