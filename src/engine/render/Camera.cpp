/*
 * Maps between the world, the camera's view and the screen. ViewProjection gives the matrix for
 * drawing, while the two point conversions work through HalfExtent and the main screen's size;
 * both agree only when the matrix is asked for with the screen's own aspect.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace pintu {
namespace {

constexpr float kNearest = 0.01f;
constexpr float kFarthest = 10000;

/// Half of what the camera sees at that distance, in world units.
Vector2 HalfExtent(const Camera& camera, float distance) {
    // An orthographic view is as large at every distance; a perspective one grows with it. With a
    // size of 5 on a screen of 1600 by 800, the result is (10, 5).
    const float halfHeight =
        camera.orthographic ? camera.orthographicSize : distance * std::tan(glm::radians(camera.fieldOfView) / 2);
    const Vector2 screen = Screen::main().size();
    return {halfHeight * screen.x / screen.y, halfHeight};
}

}  // namespace

PINTU_COMPONENT(Camera, Component);

void Camera::Describe(Fields<Camera>& fields) {
    fields.Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("onlyLayer", &Camera::onlyLayer);
}

Camera* Camera::First() {
    Camera* first = nullptr;
    Scene::main().root().Walk([&first](Object& object) {
        // The walk goes on after a find, but looks no further; without an active camera the result
        // is null.
        Camera* camera = first ? nullptr : object.GetComponent<Camera>();
        if (camera && camera->isActiveAndEnabled()) first = camera;
    });
    return first;
}

Matrix Camera::ViewProjection(float aspect) const {
    const float halfWidth = orthographicSize * aspect;
    // The orthographic depth starts at -kFarthest, so things behind the camera are seen as well.
    const Matrix projection =
        orthographic ? glm::orthoLH(-halfWidth, halfWidth, -orthographicSize, orthographicSize, -kFarthest, kFarthest)
                     : glm::perspectiveLH(glm::radians(fieldOfView), aspect, kNearest, kFarthest);
    return projection * glm::inverse(object().localToWorld());
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    const Vector3 seen = object().WorldToLocal(point);
    const Vector2 half = HalfExtent(*this, seen.z);
    // At distance 0 a perspective view has no extent to divide by, and the point lands in the
    // middle of the screen.
    const Vector2 offset = half.y == 0 ? Vector2(0) : Vector2(seen) / half;
    return {(offset + 1.f) / 2.f * Screen::main().size(), seen.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    // Undoes the mapping above: on 1600 pixels, x = 1200 becomes 0.5, half way from the middle to
    // the right edge.
    const Vector2 offset = Vector2(point) / Screen::main().size() * 2.f - 1.f;
    return TransformPoint(object().localToWorld(), {offset * HalfExtent(*this, point.z), point.z});
}

}  // namespace pintu
