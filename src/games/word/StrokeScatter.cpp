#include "games/word/StrokeScatter.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Random.h"

namespace pintu {
namespace {

template <class T>
void Shuffle(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
        std::swap(items[i], items[Random::main().Range(0, i + 1)]);
}

}  // namespace

Vector2 KeepInside(Vector2 center, Vector2 size, const Rect& area) {
    const Vector2 play = glm::max(area.size() - size, Vector2(0)) / 2.f;
    return glm::clamp(center, area.center() - play, area.center() + play);
}

StrokeDeal::StrokeDeal(std::span<const Vector2> sizes, const Rect& strip, bool isShuffled) : centers(sizes.size()) {
    // Along the strip's longer side the boxes of a line follow one another; across it the lines stand side by side.
    const int along = strip.height >= strip.width ? 1 : 0, across = 1 - along;
    const float length = strip.size()[along], breadth = strip.size()[across];
    struct Line {
        std::vector<int> boxes;
        float used = 0;   // along the strip
        float width = 0;  // across it
    };

    std::vector<int> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](int i) { return sizes[i][across]; });
    std::vector<Line> lines;
    for (const int i : order) {
        holds &= sizes[i][along] <= length && sizes[i][across] <= breadth;
        // The first line with room takes it; the boxes come broadest first, so a new line is never broader.
        auto line = std::ranges::find_if(lines, [&](const Line& l) { return l.used + sizes[i][along] <= length; });
        if (line == lines.end()) line = lines.insert(lines.end(), Line{.width = sizes[i][across]});
        line->boxes.push_back(i);
        line->used += sizes[i][along];
    }
    if (isShuffled) {
        for (Line& line : lines) Shuffle(line.boxes);
        Shuffle(lines);
    }

    const int count = static_cast<int>(lines.size());
    const float total =
        std::accumulate(lines.begin(), lines.end(), 0.f, [](float sum, const Line& l) { return sum + l.width; });
    // Spare room goes evenly between the lines and beside them; missing room is taken evenly from between them.
    const bool isSqueezed = total > breadth && count > 1;
    const float gap = isSqueezed ? (breadth - total) / (count - 1) : (breadth - total) / (count + 1);
    // A single line too broad for the strip lies in its middle.
    float start = isSqueezed ? 0 : gap;
    for (const Line& line : lines) {
        const float spare = (length - line.used) / (static_cast<float>(line.boxes.size()) + 1);
        float at = spare;
        for (const int i : line.boxes) {
            Vector2 center;
            center[along] = at + sizes[i][along] / 2;
            center[across] = start + line.width / 2;
            centers[i] = strip.min() + center;
            at += sizes[i][along] + spare;
            if (isSqueezed && sizes[i][across] > 0) {
                // A neighbouring line reaches into this one by the squeeze, and the box keeps its inset from the edge.
                const float reach = std::max(0.f, -gap - (line.width - sizes[i][across]) / 2);
                covered = std::max(covered, std::min(1.f, std::min(2, count - 1) * reach / sizes[i][across]));
            }
        }
        start += line.width + gap;
    }
}

}  // namespace pintu
