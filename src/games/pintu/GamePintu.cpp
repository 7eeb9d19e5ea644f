#include "games/pintu/GamePintu.h"

#include "app/util/SpriteUtil.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "games/GameAlert.h"
#include "games/UIGameBase.h"
#include "games/pintu/UIPintuBlock.h"
#include "uikit/AppSceneBase.h"

namespace pintu {
namespace {

constexpr float kPreviewScale = 0.9f;
constexpr float kPreviewShare = 0.95f;
/// Pieces that are in place lie flatter, so that the loose ones stand out against them.
constexpr float kLockedRelief = 0.55f;
/// The air between loose pieces, as a part of a cell.
constexpr float kPieceAir = 0.1f;

}  // namespace

PINTU_COMPONENT(GamePintu, JigsawBoard);

void GamePintu::CreateBlock() {
    for (int r = 0; r < row; ++r) {
        for (int c = 0; c < col; ++c) {
            auto& block =
                Object::Create(fmt::format("block_row_{}_col_{}", r, c), &object()).AddComponent<UIPintuBlock>();
            block.cut = {.row = row, .col = col, .indexRow = r, .indexCol = c};
            blocks_.push_back(&block);
            AddPiece(block);
        }
    }
    SplitPieces();
}

void GamePintu::UpdateTexture(const TexturePtr& tex) {
    if (!tex) return;
    UpdateGameImage(tex);
    for (UIPintuBlock* block : blocks_) block->UpdateTexture(tex);
    LayOut(true);
}

void GamePintu::UpdateGameImage(const TexturePtr& tex) {
    LOG_DEBUG("tex,w:{} h:{}", tex->width(), tex->height());
    if (!gamePic_) {
        gamePic_ =
            SpriteUtil::CreateSpriteObj("game_pic", AppSceneBase::main()->objMainWorld).GetComponent<SpriteRenderer>();
        gamePic_->material = Material::Create("Custom/Grey");
    }
    gamePic_->sprite = {tex};
}

TexturePtr GamePintu::picture() const {
    return gamePic_ ? gamePic_->sprite.texture : nullptr;
}

void GamePintu::UpdateTextureMask(Vector2 cellSize) {
    const PixelSize size = TabMask::SizeFor(cellSize * area().pixelsPerUnit);
    if (texBlockMaskH_ && texBlockMaskH_->size() == size) return;
    LOG_DEBUG("centerWidth={}", cellSize.x);
    texBlockMaskH_ = std::make_shared<TabMask>(UIPintuBlock::picShape(), size);
}

void GamePintu::LayOut(bool isOption) {
    if (!gamePic_) return;
    LayOutGamePic(isOption);
    LayOutBlock(isOption);
    object().SetLocalScale(Vector3(1));
    isOption ? PlacePreview() : ScatterPieces();
}

void GamePintu::PlacePreview() {
    // The options take the right half, or the top and the bottom; a picture too large for the rest shrinks into it.
    const bool isLandscape = area().isLandscape();
    const Vector2 fit = kPreviewShare * area().size / 2.f / rectMain().size();
    const float shrink = std::min(1.f, isLandscape ? fit.x : fit.y);
    object().SetLocalScale({shrink, shrink, 1});
    const Vector2 middle(isLandscape ? -area().size.x / 4 : 0, rectMain().center().y);
    PlacePieces(false, middle / shrink - rectMain().center());
}

void GamePintu::LayOutGamePic(bool isOption) {
    // The preview shows the whole cut, so only the play makes room for the pieces.
    const Vector2 content = gamePic_->sprite.texture->size() / kPixelsPerUnit;
    const float scale =
        isOption ? FitPicture(content) : FitPicture(content, [this](const Rect& picture) { return HasRoom(picture); });
    gamePic_->object().SetLocalScale({scale, scale, 1});
    gamePic_->object().SetLocalPosition({rectMain().center(), 0});
}

bool GamePintu::HasRoom(const Rect& picture) const {
    const float mostCovered = PlayArea::MostCovered(row * col);
    const auto strips = area().Strips(picture);
    const auto pieces = stripPieces();
    for (size_t i = 0; i < strips.size(); ++i) {
        const int count = static_cast<int>(pieces[i].size());
        const ScatterGrid grid = ScatterGrid::For(strips[i], count, PieceRoom(picture.size()));
        if (count > 0 && (!grid.Holds() || grid.Covered() > mostCovered)) return false;
    }
    return true;
}

Vector2 GamePintu::PieceRoom(Vector2 pictureSize) const {
    // A piece shows its tabs beyond its cell on the left and at the bottom; the room holds them too, so that a dealt
    // piece lies whole on the screen and off the picture.
    const Vector2 cell = pictureSize / Vector2(col, row);
    return cell * (1 + kPieceAir) + TabReach(cell);
}

Vector2 GamePintu::TabReach(Vector2 cell) {
    return cell * PieceCut::Band(cell);
}

std::vector<Vector2> GamePintu::ScatterTargets(const Rect& strip, const std::vector<Handle<Draggable>>& pieces) const {
    const ScatterGrid grid = ScatterGrid::For(strip, static_cast<int>(pieces.size()), PieceRoom(rectMain().size()));
    LOG_DEBUG("row={} col={}", grid.rows, grid.cols);
    std::vector<Vector2> centers = grid.ShuffledCenters();
    centers.resize(pieces.size());
    // The tabs reach out to the left and down, so the cell moves the other way to keep the whole piece in its room.
    const Vector2 shift = TabReach(rectMain().size() / Vector2(col, row)) / 2.f;
    for (Vector2& center : centers) center += shift;
    return centers;
}

void GamePintu::LayOutBlock(bool isOption) {
    gamePic_->object().SetActive(!isOption);
    const Vector2 cell = rectMain().size() / Vector2(col, row);
    UpdateTextureMask(cell);
    const float scale = isOption ? kPreviewScale : 1;
    for (UIPintuBlock* block : blocks_) {
        block->posNormal = rectMain().min() + rectMain().size() * block->cut.uvCenter();
        block->object().SetLocalScale({scale, scale, 1});
        block->Draw(cell, texBlockMaskH_);
    }
}

void GamePintu::OnPieceLocked(Draggable& piece) {
    auto& block = static_cast<UIPintuBlock&>(piece);
    block.SetRelief(kLockedRelief);
    block.Flash();
}

void GamePintu::ShowGameWin() {
    ShowGameAlert("GAME_FINISH", true, UIGameBase::STR_KEYNAME_VIEWALERT_GAME_FINISH,
                  {*this, &JigsawBoard::OnUIViewAlertFinished});
    onDidGameWin();
}

void GamePintu::OnDestroy() {
    if (gamePic_) gamePic_->object().Destroy();
}

}  // namespace pintu
