/*
 * Draws and moves one piece. OnCreate gives it a material and a collider of its own; cut must then
 * be set before UpdateTexture and Draw, which both read it to feed the shader and build the quad.
 * A dragged piece shows a picture of itself, so the methods that alter its material or mesh drop
 * that picture first, or the old look would stay on screen. The collider is a box over the quad,
 * and DistanceTo narrows its hits to the shape that shows.
 */
#include "games/pintu/UIPintuBlock.h"

#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Preferences.h"
#include "uikit/AppSceneBase.h"

namespace pintu {
namespace {

constexpr char kShapeKey[] = "KEY_PINTU_BLOCK_SHAPE1";
constexpr float kFlashSeconds = 0.35f;

}  // namespace

PINTU_COMPONENT(UIPintuBlock, Draggable);

std::string UIPintuBlock::picShape() {
    return Preferences::main().GetString(kShapeKey, "AppCommon/UI/Game/Shape/sanjiaoxing");
}

void UIPintuBlock::SetPicShape(const std::string& pic) {
    Preferences::main().SetString(kShapeKey, pic);
}

void UIPintuBlock::OnCreate() {
    meshRender_ = &object().AddComponent<PieceRenderer>();
    meshRender_->material = meshMat_ = Material::Create("Custom/PintuBlock");
    meshMat_->SetFloat("flash", 0);
    SetRelief(1);
    collider_ = &object().AddComponent<BoxCollider>();
    collider_->refine = [this](Vector2 point) { return DistanceTo(point); };
}

void UIPintuBlock::UpdateTexture(const TexturePtr& tex) {
    meshRender_->DropPicture();
    meshMat_->SetTexture("_MainTex", tex);
    meshMat_->SetInt("sideTypeLeft", cut.sideTypeLeft());
    meshMat_->SetInt("sideTypeRight", cut.sideTypeRight());
    meshMat_->SetInt("sideTypeTop", cut.sideTypeTop());
    meshMat_->SetInt("sideTypeBottom", cut.sideTypeBottom());
    meshMat_->SetInt("indexRow", cut.indexRow);
    meshMat_->SetInt("indexCol", cut.indexCol);
    meshMat_->SetInt("row", cut.row);
    meshMat_->SetInt("col", cut.col);
    meshMat_->SetFloat("uvCenterX", cut.uvCenter().x);
    meshMat_->SetFloat("uvCenterY", cut.uvCenter().y);
}

void UIPintuBlock::Draw(Vector2 cellSize, std::shared_ptr<const TabMask> mask) {
    // If both are the same, the quad and the mask textures still fit. mask_ starts out null, so
    // the first real mask gets through even at the initial cell size of 2.
    if (cellSize == cellSize_ && mask == mask_) return;
    meshRender_->DropPicture();
    cellSize_ = cellSize;
    mask_ = std::move(mask);
    meshMat_->SetTexture("_texMaskH", mask_->texture());
    meshMat_->SetTexture("_texRelief", mask_->relief());
    const float reliefHeight = mask_->relief()->size().y;
    // Relates the mask's pixels to the relief's: a mask 256 high with a relief 128 high gives 2.
    meshMat_->SetFloat("reliefScale", static_cast<float>(mask_->size().y) / reliefHeight);
    meshMat_->SetFloat("bevelWidth", static_cast<float>(mask_->bevelWidth()));

    // The bands as parts of the picture; the shader takes the cell's proportions from them.
    const Vector2 band = PieceCut::Band(cellSize) / cut.grid();
    meshMat_->SetFloat("sideWidth", band.x);
    meshMat_->SetFloat("sideHeight", band.y);

    const Rect extent = cut.extent(cellSize);
    Mesh mesh;
    for (const Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
        // inCells counts cells from the piece's origin, which sits at uvCenter in the picture. In
        // a grid 4 across with uvCenter.x at 0.375, a point 0.5 cells to the right has u = 0.375 +
        // 0.5 / 4 = 0.5.
        const Vector2 inCells = extent.min() + extent.size() * corner;
        mesh.vertices.emplace_back(inCells * cellSize, 0);
        mesh.uv.push_back(cut.uvCenter() + inCells / cut.grid());
    }
    // The triangles share the diagonal between corners 1 and 2 and wind the same way; a change in
    // the order of the corners above must be carried over here.
    mesh.triangles = {2, 1, 0, 2, 3, 1};
    meshRender_->mesh = std::move(mesh);
    collider_->center = extent.center() * cellSize;
    collider_->size = extent.size() * cellSize;
}

void UIPintuBlock::SetRelief(float strength) {
    meshRender_->DropPicture();
    meshMat_->SetFloat("relief", strength);
}

void UIPintuBlock::Flash() {
    meshRender_->DropPicture();
    Tween::Run(*this, kFlashSeconds, Ease::OutQuad, [this](float done) { meshMat_->SetFloat("flash", 1 - done); });
}

Vector2 UIPintuBlock::worldSize() const {
    return cut.extent(cellSize_).size() * cellSize_ * Vector2(object().localScale());
}

void UIPintuBlock::OnDrag(const PointerEvent& event) {
    // Taken as the piece first moves, so that a tap costs no picture.
    if (enableTouch && isTouchDown() && !IsItemLock() && !meshRender_->showsPicture()) {
        meshRender_->TakePicture(pixelsPerUnit());
    }
    Draggable::OnDrag(event);
    // Snapped into place, it is lit and flattened by the material.
    if (IsItemLock()) meshRender_->DropPicture();
}

void UIPintuBlock::OnPointerUp(const PointerEvent& event) {
    // Dropped first, so that the material draws the piece through whatever the base does on
    // release.
    meshRender_->DropPicture();
    Draggable::OnPointerUp(event);
}

float UIPintuBlock::pixelsPerUnit() const {
    const Camera* camera = AppSceneBase::main() ? AppSceneBase::main()->mainCamera.get() : nullptr;
    if (!camera) return 0;
    // Both points go through the piece's full transform, so its scale counts. If they land 120
    // pixels apart on the screen, the result is 120.
    const Matrix toWorld = object().localToWorld();
    const Vector3 origin = camera->WorldToScreenPoint(Vector3(toWorld * Vector4(0, 0, 0, 1)));
    const Vector3 across = camera->WorldToScreenPoint(Vector3(toWorld * Vector4(1, 0, 0, 1)));
    return glm::distance(Vector2(origin), Vector2(across));
}

std::optional<float> UIPintuBlock::DistanceTo(Vector2 point) const {
    // Before the first Draw there is no shape to hit. A point on the visible shape gives 0, less
    // than a near miss, which gives the distance from the piece's origin: (0.6, 0.8) gives 1. A
    // locked piece can be hit only where it shows.
    if (!mask_) return std::nullopt;
    if (mask_->Shows(cut, cellSize_, point)) return 0;
    // A small finger that just misses a loose piece still gets it, unless another piece shows there.
    return IsItemLock() ? std::nullopt : std::optional(glm::length(point));
}

}  // namespace pintu
