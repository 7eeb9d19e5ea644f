#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/MeshRenderer.h"
#include "games/pintu/Draggable.h"
#include "games/pintu/TabMask.h"

namespace pintu {

class BoxCollider;

/// One piece of the picture jigsaw: a quad over its cell and the bands beside it, out of which a shader cuts the tabs.
class UIPintuBlock : public Draggable {
public:
    /// The stored picture of the chosen tab shape.
    static std::string picShape();
    static void SetPicShape(const std::string& pic);

    /// Shows this piece's part of the whole picture.
    void UpdateTexture(const TexturePtr& tex);
    /// Builds the quad for cells of that world size.
    void Draw(Vector2 cellSize, std::shared_ptr<const TabMask> mask);
    /// How strongly the outline and the bevel show, from 0 to 1.
    void SetRelief(float strength);
    /// Whitens the piece for a moment.
    void Flash();

    Vector2 worldSize() const override;

    /// Set before the piece is textured.
    PieceCut cut;

protected:
    void OnCreate() override;

private:
    std::optional<float> DistanceTo(Vector2 point) const;

    Handle<MeshRenderer> meshRender_;
    Handle<BoxCollider> collider_;
    MaterialPtr meshMat_;
    std::shared_ptr<const TabMask> mask_;
    Vector2 cellSize_{2};
};

}  // namespace pintu
