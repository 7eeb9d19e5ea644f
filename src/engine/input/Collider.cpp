/*
 * Shapes answer for a point in their object's own coordinates: no value is a miss, 0 is a direct
 * hit.
 */
#include "engine/input/Collider.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"

namespace pintu {
namespace {

float Turn(Vector2 from, Vector2 to, Vector2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

// The point must lie on the same side of all three edges. Multiplying by the winding lets corners
// run either way round; a point on an edge counts, and a triangle without area holds nothing.
bool IsInTriangle(Vector2 point, Vector2 a, Vector2 b, Vector2 c) {
    const float winding = Turn(a, b, c);
    return winding != 0 && Turn(a, b, point) * winding >= 0 && Turn(b, c, point) * winding >= 0 &&
           Turn(c, a, point) * winding >= 0;
}

}  // namespace

PINTU_COMPONENT(Collider, Component);
PINTU_COMPONENT(BoxCollider, Collider);
PINTU_COMPONENT(MeshCollider, Collider);

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

std::optional<float> BoxCollider::DistanceTo(Vector2 localPoint) const {
    if (!Rect::FromCenter(center, size).Contains(localPoint)) return std::nullopt;
    // `refine` is asked only about points inside the box, and may still answer with a miss.
    return refine ? refine(localPoint) : 0.f;
}

std::optional<float> MeshCollider::DistanceTo(Vector2 localPoint) const {
    const auto* renderer = object().GetComponent<MeshRenderer>();
    if (!renderer) return std::nullopt;
    const Mesh& mesh = renderer->mesh;
    const auto corner = [&mesh](size_t index) { return Vector2(mesh.vertices.at(mesh.triangles[index])); };
    // An incomplete triple at the end of the indices is skipped.
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        if (IsInTriangle(localPoint, corner(i), corner(i + 1), corner(i + 2))) return 0.f;
    }
    return std::nullopt;
}

}  // namespace pintu
