#pragma once

#include <memory>
#include <optional>
#include <string>

#include "games/pintu/Draggable.h"
#include "games/pintu/PieceRenderer.h"
#include "games/pintu/TabMask.h"

namespace pintu {

class BoxCollider;

/// One piece of the picture jigsaw: a quad over its cell and the bands beside it, out of which a shader cuts the tabs.
/// While it is dragged it shows a picture of itself, taken as the drag begins.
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

    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// Set before the piece is textured.
    PieceCut cut;

protected:
    void OnCreate() override;

private:
    std::optional<float> DistanceTo(Vector2 point) const;
    /// How many screen pixels one of the piece's own units covers.
    float pixelsPerUnit() const;

    Handle<PieceRenderer> meshRender_;
    Handle<BoxCollider> collider_;
    MaterialPtr meshMat_;
    std::shared_ptr<const TabMask> mask_;
    Vector2 cellSize_{2};
};

}  // namespace pintu
