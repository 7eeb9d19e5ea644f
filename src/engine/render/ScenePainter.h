#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

namespace pintu {

class Camera;
class Canvas;

/// Walks the scene and has its drawables paint themselves into a draw list.
class ScenePainter final : public Painter {
public:
    explicit ScenePainter(DrawList& list) : list_(list), state_{.clip = list.area()} {}

    /// The camera's view, then the canvases that lie over it. The camera may be none.
    void PaintScreen(const Camera* camera);
    /// The camera's background colour, the canvases that are shown through it, and the world.
    void PaintView(const Camera& camera);

    void Quad(const Rect& area, const Rect& uv, Color tint, const TexturePtr& texture,
              const Material* material = nullptr) override;
    void Triangles(std::span<const Vector3> vertices, std::span<const Vector2> uv, std::span<const int> indices,
                   Color tint, const TexturePtr& texture, const Material* material = nullptr) override;
    float pixelsPerUnit() const override;
    Vector2 SnapToPixel(Vector2 point) const override;

private:
    /// What an object hands down to its children.
    struct State {
        Matrix toPixels{1};
        Rect clip;
        float alpha = 1;
        /// The share of `toPixels` that comes from pressed buttons.
        float pressScale = 1;
        bool isLifted = false;
    };
    struct Placed {
        WorldDrawable* drawable;
        Matrix toWorld;
    };

    void Collect(const Object& object, const Matrix& toWorld, const Camera* camera);
    void PaintCollected(const Camera& camera);
    void PaintCanvas(const Canvas& canvas);
    void PaintGraphics(const Object& object, State state);
    void Add(std::span<const Vector3> vertices, std::span<const Vector2> uv, std::span<const int> indices, Color tint,
             const TexturePtr& texture, const Material* material, bool isUprightQuad);
    bool isUpright() const;

    DrawList& list_;
    State state_;
    std::vector<Placed> world_;
    std::vector<const Canvas*> canvases_;
    std::vector<DrawList::Vertex> triangles_;
};

}  // namespace pintu
