#pragma once

#include <vector>

#include "engine/render/Drawable.h"

namespace pintu {

/// Textured triangles; both faces are drawn.
struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
};

/// Shows a mesh in the world through its material.
class MeshRenderer : public WorldDrawable {
public:
    void Paint(Painter& painter) override;
    Rect localBounds() const override;

    Mesh mesh;
};

}  // namespace pintu
