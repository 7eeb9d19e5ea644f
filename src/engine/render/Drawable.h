#pragma once

#include <span>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace pintu {

/// Takes what a drawable shows, in the drawable's own coordinates. `texture` becomes "_MainTex" (plain white when
/// none, unless the material has its own); without a material the texture is drawn tinted and blended.
class Painter {
public:
    virtual ~Painter() = default;

    virtual void Quad(const Rect& area, const Rect& uv, Color tint, const TexturePtr& texture,
                      const Material* material = nullptr) = 0;
    virtual void Triangles(std::span<const Vector3> vertices, std::span<const Vector2> uv, std::span<const int> indices,
                           Color tint, const TexturePtr& texture, const Material* material = nullptr) = 0;
    /// How many screen pixels one of the drawable's units covers.
    virtual float pixelsPerUnit() const = 0;
    /// The nearest point that lies on a corner of a screen pixel.
    virtual Vector2 SnapToPixel(Vector2 point) const { return point; }
};

/// A component that shows something. Its fields may be changed freely: the renderer finds what changed by itself.
class Drawable : public Component {
public:
    virtual void Paint(Painter& painter) = 0;
};

/// A drawable of the world, seen through a camera, farthest first.
class WorldDrawable : public Drawable {
public:
    static void Describe(Fields<WorldDrawable>& fields);

    /// What it covers in its own coordinates.
    virtual Rect localBounds() const = 0;
    /// What it covers in the world.
    Bounds bounds() const;

    Color color;
    MaterialPtr material;
    /// Moves over a still scene, as a piece that is dragged: the renderer keeps a picture of what lies beneath it, and
    /// redraws from that rather than from the scene.
    bool isLifted = false;
};

}  // namespace pintu
