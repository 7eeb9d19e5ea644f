/*
 * Computes overlaps, unions, remainders and transformed boxes of rectangles, and formats vectors,
 * colours and rectangles as text with fixed decimals.
 */
#include "engine/core/Math.h"

#include <fmt/core.h>

namespace pintu {

Rect Rect::Intersection(const Rect& other) const {
    const Vector2 low = glm::max(min(), other.min());
    // The outer max keeps the size from going negative: for x spans 0 to 2 and 5 to 6, low and
    // high are both 5, so the width is 0.
    return FromCorners(low, glm::max(low, glm::min(max(), other.max())));
}

Rect Rect::Union(const Rect& other) const {
    // Left out, as its corner would still stretch the box.
    if (other.empty()) return *this;
    return empty() ? other : FromCorners(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

std::vector<Rect> Rect::Outside(const Rect& other) const {
    const Rect hole = Intersection(other);
    if (hole.empty()) return {*this};
    std::vector<Rect> parts;
    // The strips below and above take the full width, those at the sides only the hole's height,
    // so none overlap: a 2x2 hole inside a 10x10 square at (4, 4) leaves 40 + 40 + 8 + 8 = 96.
    for (const Rect& part :
         {Rect{x, y, width, hole.y - y}, Rect{x, hole.max().y, width, max().y - hole.max().y},
          Rect{x, hole.y, hole.x - x, hole.height}, Rect{hole.max().x, hole.y, max().x - hole.max().x, hole.height}}) {
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

Rect Rect::Transformed(const Matrix& matrix) const {
    Vector2 low = TransformPoint(matrix, {min(), 0});
    Vector2 high = low;
    // A rotation can make any corner the extreme one, so all four count.
    for (const Vector2 corner : {Vector2(x + width, y), Vector2(x, y + height), max()}) {
        const Vector2 point = TransformPoint(matrix, {corner, 0});
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return FromCorners(low, high);
}

std::string ToString(Vector2 value) {
    return fmt::format("({:.2f}, {:.2f})", value.x, value.y);
}

std::string ToString(Vector3 value) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", value.x, value.y, value.z);
}

std::string ToString(const Color& value) {
    return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", value.r, value.g, value.b, value.a);
}

std::string ToString(const Rect& value) {
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", value.x, value.y, value.width,
                       value.height);
}

}  // namespace pintu
