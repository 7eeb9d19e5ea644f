#pragma once

#include "engine/core/Math.h"

namespace pintu {

class Camera;
class Object;

/// Measures the world at some distance in front of a camera, orthographic or not.
class CameraUtil {
public:
    static Vector3 ScreenPointToWorldPoint(const Camera& cam, Vector2 point, float distance);
    /// The width and height of what is seen; z is that of the measured plane, or 1 for an orthographic camera.
    static Vector3 GetWorldSize(const Camera& cam, float distance);
    /// The width and height that a canvas object covers.
    static Vector2 GetWorldSizeOfCanvasUI(const Camera& cam, const Object& obj, float distance);
    /// Where the main camera's ray through the screen point meets a collider; the origin when it meets none.
    static Vector3 GetWorldPositionByRay(Vector2 point);
};

}  // namespace pintu
