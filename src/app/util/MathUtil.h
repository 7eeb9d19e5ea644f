#pragma once

#include <glm/trigonometric.hpp>

#include "engine/core/Math.h"

namespace pintu {

/// Directions in degrees from 0 up to 360, counter-clockwise from the positive x axis.
class MathUtil {
public:
    /// The origin counts as straight down.
    static float GetAngleOfPoint(float x, float y) {
        if (x == 0) return y > 0 ? 90 : 270;
        if (y == 0) return x > 0 ? 0 : 180;
        const float angle = glm::degrees(glm::atan(y, x));
        return angle < 0 ? angle + 360 : angle;
    }
    static float GetAngleOfTwoPoint(Vector2 start, Vector2 end) {
        return GetAngleOfPoint(end.x - start.x, end.y - start.y);
    }
};

}  // namespace pintu
