/*
 * Converts between screen pixels and world space through a camera. Both size queries can go
 * through Measure, which projects the corners of a pixel rectangle onto a plane at the given
 * distance.
 */
#include "app/util/CameraUtil.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"

namespace pintu {
namespace {

// Measures along the two edges that leave the minimum corner, so the result holds lengths, not
// coordinates, even for a turned camera.
Vector3 Measure(const Camera& cam, const Rect& pixels, float distance) {
    const Vector3 corner = cam.ScreenToWorldPoint({pixels.min(), distance});
    return {glm::distance(corner, cam.ScreenToWorldPoint({pixels.max().x, pixels.y, distance})),
            glm::distance(corner, cam.ScreenToWorldPoint({pixels.x, pixels.max().y, distance})), corner.z};
}

}  // namespace

Vector3 CameraUtil::ScreenPointToWorldPoint(const Camera& cam, Vector2 point, float distance) {
    return cam.ScreenToWorldPoint({point, distance});
}

Vector3 CameraUtil::GetWorldSize(const Camera& cam, float distance) {
    const Vector2 screen = Screen::main().size();
    // The distance plays no part here: with orthographicSize 5 on a 1920 by 1080 screen this gives
    // about 17.78 by 10.
    if (cam.orthographic) return {2 * cam.orthographicSize * screen / screen.y, 1};
    return Measure(cam, Rect::FromCorners(Vector2(0), screen - 1.f), distance);
}

Vector2 CameraUtil::GetWorldSizeOfCanvasUI(const Camera& cam, const Object& obj, float distance) {
    return obj.rect() ? Vector2(Measure(cam, obj.rect()->worldFrame(), distance)) : Vector2(0);
}

Vector3 CameraUtil::GetWorldPositionByRay(Vector2 point) {
    const auto hit = Input::main().HitTestWorld(point);
    if (!hit) return Vector3(0);
    LOG_DEBUG("GetWorldPositionByRay posworld={}", ToString(hit->worldPoint));
    return hit->worldPoint;
}

}  // namespace pintu
