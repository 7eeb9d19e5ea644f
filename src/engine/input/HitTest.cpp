// The half of Input that finds what lies under a point.

#include <glm/matrix.hpp>

#include <functional>

#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace pintu {
namespace {

struct Ray {
    Vector3 origin;
    Vector3 direction;
};

/// Where the ray meets the object's plane: x and y in the object's coordinates, z along the ray. None for an object
/// that is seen edge-on or scaled to nothing.
std::optional<Vector3> Meet(const Ray& ray, const Object& object) {
    const Matrix toWorld = object.localToWorld();
    const glm::mat3 basis{Vector3(toWorld[0]), Vector3(toWorld[1]), -ray.direction};
    if (glm::determinant(basis) == 0) return std::nullopt;
    return glm::inverse(basis) * (ray.origin - Vector3(toWorld[3]));
}

bool Covers(const Object& object, Vector2 position) {
    const auto point = Meet({{position, 0}, {0, 0, 1}}, object);
    return point && object.rect() && object.rect()->frame().Contains(*point);
}

template <class T>
bool HasEnabled(const Object& object) {
    const T* component = object.GetComponent<T>();
    return component && component->enabled;
}

bool TakesTouches(const Object& object) {
    return std::ranges::any_of(object.GetComponents<Graphic>(),
                               [](const Graphic* graphic) { return graphic->enabled && graphic->isTouchTarget; });
}

Object* TopmostGraphic(Object& object, Vector2 position, bool isOnCanvas) {
    if (!object.activeSelf() || (HasEnabled<Clip>(object) && !Covers(object, position))) return nullptr;
    isOnCanvas = isOnCanvas || HasEnabled<Canvas>(object);
    for (size_t i = object.childCount(); i-- > 0;) {
        if (Object* hit = TopmostGraphic(object.child(i), position, isOnCanvas)) return hit;
    }
    return isOnCanvas && TakesTouches(object) && Covers(object, position) ? &object : nullptr;
}

/// The collider that the ray through that point meets first, among those of the objects that `isCounted` accepts.
std::optional<Input::Hit> NearestCollider(const Camera& camera, Vector2 position,
                                          const std::function<bool(const Object&)>& isCounted) {
    const Vector3 near = camera.ScreenToWorldPoint({position, 1});
    const Ray ray{near, camera.ScreenToWorldPoint({position, 2}) - near};

    std::optional<Input::Hit> best;
    std::pair<float, float> bestRank;
    for (Collider* collider : Scene::main().root().GetComponentsInChildren<Collider>()) {
        Object& object = collider->object();
        if (!collider->isActiveAndEnabled() || !isCounted(object)) continue;
        const auto point = Meet(ray, object);
        const auto distance = point ? collider->DistanceTo(*point) : std::nullopt;
        if (!distance) continue;
        // Ranked by the object's own depth, as it is drawn; the ray's would differ by rounding between equals.
        const std::pair rank(*distance, object.position().z);
        if (best && rank > bestRank) continue;
        best = Input::Hit{&object, ray.origin + ray.direction * point->z};
        bestRank = rank;
    }
    return best;
}

}  // namespace

Object* Input::HitTest(Vector2 position) const {
    if (Object* graphic = TopmostGraphic(Scene::main().root(), position, false)) return graphic;
    const auto hit = HitTestWorld(position);
    return hit ? hit->object : nullptr;
}

std::optional<Input::Hit> Input::HitTestWorld(Vector2 position) const {
    const Camera* camera = Camera::First();
    if (!camera) return std::nullopt;
    return NearestCollider(*camera, position, [camera](const Object& object) {
        return camera->onlyLayer.empty() || object.layer == camera->onlyLayer;
    });
}

std::optional<Input::Hit> Input::HitTestLayer(const Camera& camera, Vector2 position, const std::string& layer) const {
    return NearestCollider(camera, position, [&layer](const Object& object) { return object.layer == layer; });
}

}  // namespace pintu
