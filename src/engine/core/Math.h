#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace pintu {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Matrix = glm::mat4;
using PixelSize = glm::ivec2;

/// Sprites and meshes show this many texture pixels in one world unit.
inline constexpr float kPixelsPerUnit = 100;

/// A colour with straight alpha, each part from 0 to 1. Opaque white unless told otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle given by its lower-left corner and its size; y grows upwards everywhere in the engine.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect FromCenter(Vector2 center, Vector2 size) {
        return FromCorners(center - size / 2.f, center + size / 2.f);
    }

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return min() + size() / 2.f; }
    bool empty() const { return !(width > 0 && height > 0); }

    /// The left and bottom edges are inside, the right and top edges are not.
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    Rect Intersection(const Rect& other) const;
    /// The smallest rectangle around both; an empty one adds nothing.
    Rect Union(const Rect& other) const;
    /// What of this rectangle lies outside the other: up to four strips, none of them empty.
    std::vector<Rect> Outside(const Rect& other) const;
    /// The upright box around this rectangle's corners once they went through the matrix.
    Rect Transformed(const Matrix& matrix) const;
    bool operator==(const Rect&) const = default;
};

/// An upright box in the world.
struct Bounds {
    Vector3 center{0};
    Vector3 size{0};
};

inline Vector3 TransformPoint(const Matrix& matrix, Vector3 point) {
    return matrix * Vector4(point, 1);
}

std::string ToString(Vector2 value);
std::string ToString(Vector3 value);
std::string ToString(const Color& value);
std::string ToString(const Rect& value);

}  // namespace pintu
