#include "games/word/StrokeScatter.h"

#include <limits>

#include "games/pintu/PlayArea.h"

namespace pintu {
namespace {

constexpr int kDealsPerGrid = 12;

float Overlap(std::span<const Vector2> centers, std::span<const Vector2> sizes) {
    float area = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        for (size_t k = 0; k < i; ++k) {
            const Rect both =
                Rect::FromCenter(centers[i], sizes[i]).Intersection(Rect::FromCenter(centers[k], sizes[k]));
            if (!both.empty()) area += both.width * both.height;
        }
    }
    return area;
}

}  // namespace

Vector2 KeepInside(Vector2 center, Vector2 size, const Rect& area) {
    const Vector2 play = glm::max(area.size() - size, Vector2(0)) / 2.f;
    return glm::clamp(center, area.center() - play, area.center() + play);
}

std::vector<Vector2> ScatterStrokes(std::span<const Vector2> sizes, const Rect& strip, const Rect& screen) {
    const int count = static_cast<int>(sizes.size());
    std::vector<Vector2> best;
    float leastOverlap = std::numeric_limits<float>::infinity();
    for (int step = 0; step < count; ++step) {
        // A single line along the strip looks tidiest, so it is tried first.
        const int rows = strip.width > strip.height ? step + 1 : count - step;
        const ScatterGrid grid(strip, rows, (count + rows - 1) / rows);
        for (int deal = 0; deal < kDealsPerGrid; ++deal) {
            std::vector<Vector2> centers = grid.ShuffledCenters();
            centers.resize(count);
            for (int i = 0; i < count; ++i) {
                centers[i] = KeepInside(KeepInside(centers[i], sizes[i], strip), sizes[i], screen);
            }
            if (const float overlap = Overlap(centers, sizes); overlap < leastOverlap) {
                leastOverlap = overlap;
                best = std::move(centers);
            }
        }
    }
    return best;
}

}  // namespace pintu
