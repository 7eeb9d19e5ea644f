/*
 * Hands the mesh to the painter with its colour and material, and bounds it by a box grown over
 * its vertices.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(MeshRenderer, WorldDrawable);

void MeshRenderer::Paint(Painter& painter) {
    painter.Triangles(mesh.vertices, mesh.uv, mesh.triangles, color, nullptr, material.get());
}

Rect MeshRenderer::localBounds() const {
    // Without vertices there is no first one to start from.
    if (mesh.vertices.empty()) return {};
    Vector3 min = mesh.vertices.front(), max = min;
    for (const Vector3& vertex : mesh.vertices) {
        min = glm::min(min, vertex);
        max = glm::max(max, vertex);
    }
    return Rect::FromCorners(min, max);
}

}  // namespace pintu
