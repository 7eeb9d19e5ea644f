#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace pintu {

/// What an SVG text draws, as coverage to be tinted. Lengths are world units from the middle of the SVG's canvas.
class SvgShape {
public:
    /// A stroke covers a small part of its canvas: keeping only that part saves most of the memory and of the drawing.
    enum class Extent { Canvas, Ink };

    /// None, after an error that names `source`, when the text is no SVG.
    static std::shared_ptr<const SvgShape> Rasterize(std::string_view svg, std::string_view source, Extent extent);

    /// How far the rim of a shape cut to its ink reaches beyond the ink, in texture pixels. It tells black strokes
    /// apart where they lie on each other.
    static constexpr int kRimPixels = 9;

    SvgShape(const Bitmap& picture, Extent extent);

    /// To the nearest ink; 0 on it.
    float DistanceTo(Vector2 point) const;

    Vector2 canvasSize{0};
    /// The box around the ink; empty when nothing is drawn.
    Rect ink;
    TexturePtr texture;
    /// Only for a shape cut to its ink: where a rim around it covers, the ink included. Made once, as a shader that
    /// looked around every pixel for the ink would cost a software rasteriser more than all else in a frame.
    TexturePtr rim;
    Vector2 textureCenter{0};

private:
    /// Points on the ink, in a coarse grid.
    std::vector<Vector2> samples_;
};
using SvgShapePtr = std::shared_ptr<const SvgShape>;

}  // namespace pintu
