#pragma once

#include "engine/ui/Image.h"
#include "games/word/SvgShape.h"
#include "uikit/MeshTexture.h"

namespace pintu {

/// Shows what an SVG text draws in one colour, on the canvas or in the world, and perhaps only within a mask.
class UIViewSVG : public MeshTexture {
public:
    enum class RenderMode { CANVAS, WORLD };

    static constexpr char kTemplate[] = "AppCommon/Prefab/SVG/UIViewSVG";

    static void Describe(Fields<UIViewSVG>& fields);
    /// A new texture of the whole canvas; none when the text is no SVG.
    static TexturePtr GetTexture(std::string_view svg);
    /// Where the store-asset tool keeps icons.
    static std::string GetRootDirSaveIcon(bool hd);

    /// Shows the text's whole canvas; nothing, after an error that names `source`, when it is no SVG.
    void LoadData(std::string_view svg, std::string_view source = "an SVG text");
    void LoadFile(const std::string& path);
    /// Shows a shape that other views may show too. On the canvas, and under a mask, it must span its whole canvas.
    void Show(SvgShapePtr shape);
    const SvgShapePtr& shape() const { return shape_; }
    TexturePtr texSVG() const { return shape_ ? shape_->texture : nullptr; }

    Color colorSVG() const { return colorSVG_; }
    void SetColor(Color color);
    void SetTextureMask(TexturePtr mask);
    /// Whether a white edge goes around a shape that has one (`SvgShape::rim`).
    void SetRim(bool isShown);

    /// The target on the canvas; a template for the world alone may leave it out.
    Handle<Image> image;
    /// Where the next shape goes.
    RenderMode renderMode = RenderMode::CANVAS;

protected:
    void OnCreate() override;

private:
    SvgShapePtr shape_;
    MaterialPtr matSVG_;
    Color colorSVG_ = Color::Black();
    bool isRimShown_ = false;
};

}  // namespace pintu
