#include "games/word/StrokeScatter.h"

#include <algorithm>
#include <numeric>
#include <ranges>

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

    std::vector<int> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](int i) { return sizes[i][across]; });
    std::vector<std::vector<int>> lines;
    std::vector<float> used;
    for (const int i : order) {
        holds &= sizes[i][along] <= length && sizes[i][across] <= breadth;
        size_t line = 0;
        while (line < lines.size() && used[line] + sizes[i][along] > length) ++line;
        if (line == lines.size()) {
            lines.emplace_back();
            used.push_back(0);
        }
        lines[line].push_back(i);
        used[line] += sizes[i][along];
    }
    if (isShuffled) {
        for (std::vector<int>& line : lines) Shuffle(line);
        std::vector<size_t> places(lines.size());
        std::iota(places.begin(), places.end(), 0);
        Shuffle(places);
        std::vector<std::vector<int>> shuffled;
        std::vector<float> usedShuffled;
        for (const size_t place : places) {
            shuffled.push_back(lines[place]);
            usedShuffled.push_back(used[place]);
        }
        lines = std::move(shuffled);
        used = std::move(usedShuffled);
    }

    const int count = static_cast<int>(lines.size());
    std::vector<float> widths;
    for (const std::vector<int>& line : lines) {
        widths.push_back(std::ranges::max(line | std::views::transform([&](int i) { return sizes[i][across]; })));
    }
    const float total = std::accumulate(widths.begin(), widths.end(), 0.f);
    // Spare room goes evenly between the lines and beside them; missing room is taken evenly from between them.
    const bool isSqueezed = total > breadth && count > 1;
    const float gap = isSqueezed ? (breadth - total) / (count - 1) : (breadth - total) / (count + 1);
    // A single line too broad for the strip lies in its middle.
    float start = isSqueezed ? 0 : gap;
    for (int k = 0; k < count; ++k) {
        const float spare = (length - used[k]) / (static_cast<float>(lines[k].size()) + 1);
        float at = spare;
        for (const int i : lines[k]) {
            Vector2 center;
            center[along] = at + sizes[i][along] / 2;
            center[across] = start + widths[k] / 2;
            centers[i] = strip.min() + center;
            at += sizes[i][along] + spare;
            if (isSqueezed && sizes[i][across] > 0) {
                // A neighbouring line reaches into this one by the squeeze, and the box keeps its inset from the edge.
                const float reach = std::max(0.f, -gap - (widths[k] - sizes[i][across]) / 2);
                covered = std::max(covered, std::min(1.f, std::min(2, count - 1) * reach / sizes[i][across]));
            }
        }
        start += widths[k] + gap;
    }
}

}  // namespace pintu
