/*
 * Reads the strokes of a character from JSON and writes them into SVG templates by replacing
 * placeholders. ParseWordJson accepts a file as a whole or not at all, and ensures that outlines
 * and centre lines are equal in number, so one stroke index serves both lists. The other functions
 * work on such a record and keep no state between calls.
 */
#include "games/word/ParseWordPointInfo.h"

#include "app/FileUtil.h"
#include "app/PackFolders.h"
#include "engine/core/Log.h"

namespace pintu {
namespace {

/// Path data goes into an attribute of the template, which it must not be able to leave.
bool IsPathData(std::string_view text) {
    // Allows path commands, numbers and separators. A quote or an angle bracket, which could end
    // the attribute, is refused, and so is an empty text.
    return !text.empty() && text.find_first_not_of("MLHVCSQTAZmlhvcsqtazEe0123456789+-., \t\r\n") == std::string::npos;
}

std::optional<WordPointInfo> ReadStrokes(const Json& file) {
    WordPointInfo info;
    for (const Json& stroke : file["strokes"].items()) {
        if (!IsPathData(info.listStroke.emplace_back(stroke.String()))) return std::nullopt;
    }
    for (const Json& median : file["medians"].items()) {
        std::vector<Vector2>& line = info.listMedian.emplace_back();
        for (const Json& point : median.items()) {
            const auto x = point.At(0).AsInteger(), y = point.At(1).AsInteger();
            // A single coordinate that is not an integer refuses the whole file, so no centre line
            // is ever silently shortened.
            if (!x || !y) return std::nullopt;
            line.emplace_back(*x, *y);
        }
    }
    if (info.listStroke.empty() || info.listStroke.size() != info.listMedian.size()) return std::nullopt;
    return info;
}

std::string FillTemplate(const std::string& name, std::string_view pathData) {
    const std::string path = PackFolders::rootPathGameRes() + "/svg/" + name;
    // A missing template becomes an empty text, so the one test below reports both cases. The
    // result is then empty, or the template unchanged.
    const std::string text = FileUtil::ReadStringAsset(path).value_or("");
    if (!Contains(text, "_PATH_")) LOG_ERROR("The stroke template {} is missing or has no _PATH_", path);
    return ReplaceAll(text, "_PATH_", pathData);
}

}  // namespace

std::optional<WordPointInfo> ParseWordPointInfo::ParseWordJson(const std::string& code) {
    const std::string path = PackFolders::rootPathGameRes() + "/guanka/word/" + code + ".json";
    const auto text = FileUtil::ReadStringAsset(path);
    auto info = text ? ReadStrokes(Json::Parse(*text, path)) : std::nullopt;
    if (!info) LOG_ERROR("The stroke file {} is missing or malformed", path);
    return info;
}

std::string ParseWordPointInfo::Point2SVGPath(const WordPointInfo& info, int indexStroke, int indexStart,
                                              int indexEnd) {
    std::string path;
    // The range is cut to the points there are: with 5 points, 3 to 9 gives points 3 and 4. An
    // unknown stroke counts 0 points, so the list is not indexed for it.
    for (int i = std::max(indexStart, 0); i < std::min(indexEnd, GetWordMedianPointCount(info, indexStroke)); ++i) {
        const Vector2 point = info.listMedian[indexStroke][i];
        // The first point moves the pen and the others draw lines: points (10, 20) and (30, 40)
        // give M 10 20 L 30 40.
        path += fmt::format("{} {} {} ", path.empty() ? 'M' : 'L', point.x, point.y);
    }
    return path;
}

std::string ParseWordPointInfo::Color2SVGColor(Color color) {
    // Clamping keeps each channel within two hex digits. The cast cuts the fraction off, so 0.5
    // gives 127, written 7F. Alpha is not written.
    const auto byte = [](float channel) { return static_cast<int>(std::clamp(channel, 0.f, 1.f) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

int ParseWordPointInfo::GetWordMedianPointCount(const WordPointInfo& info, int indexStroke) {
    const bool isStroke = indexStroke >= 0 && indexStroke < std::ssize(info.listMedian);
    return isStroke ? static_cast<int>(info.listMedian[indexStroke].size()) : 0;
}

std::string ParseWordPointInfo::GetWordSVG(const WordPointInfo& info, int idx) {
    return FillTemplate("word.svg", idx >= 0 && idx < std::ssize(info.listStroke) ? info.listStroke[idx] : "");
}

std::string ParseWordPointInfo::GetWordMedianSVG(const WordPointInfo& info, int idx, int indexStart, int indexEnd,
                                                 Color color, int width) {
    const std::string svg = FillTemplate("stroke.svg", Point2SVGPath(info, idx, indexStart, indexEnd));
    // The path is already in place here. It consists of M, L and numbers, so these replacements
    // cannot change it.
    return ReplaceAll(ReplaceAll(svg, "_WIDTH_", std::to_string(width)), "_COLOR_", Color2SVGColor(color));
}

}  // namespace pintu
