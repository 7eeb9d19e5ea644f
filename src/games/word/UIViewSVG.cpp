/*
 * Turns SVG text into a texture and shows it through one material, on a world quad or a canvas
 * image. Every load ends in `Show`, which picks the target by `renderMode` and fills the material.
 * `OnCreate` makes that material, so it must run before any setter or load.
 */
#include "games/word/UIViewSVG.h"

#include "app/FileUtil.h"
#include "app/ResManager.h"
#include "app/media/TextureUtil.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(UIViewSVG, MeshTexture);

void UIViewSVG::Describe(Fields<UIViewSVG>& fields) {
    fields.Optional("image", &UIViewSVG::image).Field("colorSVG", &UIViewSVG::colorSVG_);
}

TexturePtr UIViewSVG::GetTexture(std::string_view svg) {
    const SvgShapePtr shape = SvgShape::Rasterize(svg, "an SVG text", SvgShape::Extent::Canvas);
    return shape ? shape->texture : nullptr;
}

std::string UIViewSVG::GetRootDirSaveIcon(bool hd) {
    return ResManager::dirProjectOutPutApp() + (hd ? "/iconhd" : "/icon");
}

void UIViewSVG::OnCreate() {
    MeshTexture::OnCreate();
    matSVG_ = Material::Create("Custom/SVGMeshTexture");
    matSVG_->SetFloat("_EnableMask", 0);
    UpdateMaterial(matSVG_);
    if (image) image->material = matSVG_;
    // Brings the colour from the template's fields into the new material, which knows nothing of
    // it yet.
    SetColor(colorSVG_);
    Show(nullptr);
}

void UIViewSVG::LoadData(std::string_view svg, std::string_view source) {
    Show(SvgShape::Rasterize(svg, source, SvgShape::Extent::Canvas));
}

void UIViewSVG::LoadFile(const std::string& path) {
    // A file that cannot be read goes on as an empty text, with its path still named as the
    // source.
    LoadData(FileUtil::ReadStringAsset(path).value_or(""), path);
}

// A null shape hides both targets and leaves the material's textures as they were. `renderMode` is
// read here alone, so a change to it shows at the next call.
void UIViewSVG::Show(SvgShapePtr shape) {
    shape_ = std::move(shape);
    meshRender->enabled = shape_ && renderMode == RenderMode::WORLD;
    if (image) image->object().SetActive(shape_ && renderMode == RenderMode::CANVAS);
    if (!shape_) return;

    matSVG_->SetTexture("_MainTex", shape_->texture);
    matSVG_->SetTexture("_TexRim", shape_->rim);
    // Without a texture of its own the rim would read as white all over.
    matSVG_->SetFloat("_Rim", isRimShown_ && shape_->rim ? 1 : 0);
    if (renderMode == RenderMode::WORLD) {
        listPoint = {Vector3(shape_->textureCenter, 0)};
        UpdateTexture(shape_->texture);
        // The quad may cover only the ink. Two corners that no triangle uses keep the bounds those of the whole canvas.
        for (const float side : {-0.5f, 0.5f}) {
            // With a canvas of 200 by 100 these are (-100, -50) and (100, 50), opposite corners
            // that span the whole box. Each needs a uv too, as both lists must stay equally long.
            meshRender->mesh.vertices.emplace_back(shape_->canvasSize * side, 0);
            meshRender->mesh.uv.emplace_back(0);
        }
    } else if (image) {
        TextureUtil::UpdateImageTexture(*image, shape_->texture, true);
    }
}

void UIViewSVG::SetColor(Color color) {
    LOG_DEBUG("SetColor svg color={}", ToString(color));
    colorSVG_ = color;
    matSVG_->SetColor("_Color", color);
}

// Once set, masking stays on, since only `OnCreate` turns it off.
void UIViewSVG::SetTextureMask(TexturePtr mask) {
    matSVG_->SetTexture("_TexMask", std::move(mask));
    matSVG_->SetFloat("_EnableMask", 1);
}

// The wish is kept, so a later `Show` applies it to a shape that has a rim.
void UIViewSVG::SetRim(bool isShown) {
    isRimShown_ = isShown;
    matSVG_->SetFloat("_Rim", isShown && shape_ && shape_->rim ? 1 : 0);
}

}  // namespace pintu
