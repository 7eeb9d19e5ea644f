/*
 * Builds the jigsaw of a written character and judges the order in which its strokes are placed.
 * CreateBlock makes the grey character and one block per stroke; LayOut then scales both alike and
 * deals the blocks into the strips beside the character. When a block is dropped on its place,
 * MayLock compares its index with `indexPlay_`, and OnPieceLocked colours the stroke and moves the
 * count on. Block indexes must therefore follow the order of the strokes in the character.
 */
#include "games/word/GamePintuWord.h"

#include "app/PrefabCache.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "games/word/StrokeScatter.h"
#include "games/word/UIPintuBlockWord.h"
#include "uikit/AppSceneBase.h"

namespace pintu {
namespace {

constexpr Color kUnwritten{0.5f, 0.5f, 0.5f, 1};
constexpr float kCharacterZ = -1;
/// Where strokes cross, a finished one lies over a grey one.
constexpr float kFinishedStrokeZ = -0.1f;
/// The air around a scattered stroke, as a part of the character's side.
constexpr float kScatterGap = 0.06f;

// The cast holds because CreateBlock adds no other kind of piece. The rectangle is relative to the
// block's position, so callers add that position to find the ink in the world.
Rect InkOf(const Draggable& piece) {
    return static_cast<const UIPintuBlockWord&>(piece).ink();
}

}  // namespace

PINTU_COMPONENT(GamePintuWord, JigsawBoard);

void GamePintuWord::UpdateGameImageBg(TexturePtr tex) {
    // Without a new texture the present background stays.
    if (!tex) return;
    LOG_DEBUG("tex,w:{} h:{}", tex->width(), tex->height());
    if (!gamePicBg_) {
        gamePicBg_ = &Object::Create("game_pic_bg", AppSceneBase::main()->objMainWorld).AddComponent<MeshTexture>();
    }
    gamePicBg_->UpdateTexture(std::move(tex));
}

void GamePintuWord::CreateBlock(const WordItemInfoPtr& level) {
    infoGuankaItem = level;
    const PrefabPtr prefab = PrefabCache::main().Load<UIWordSVG>("AppCommon/Prefab/SVG/UIWordSVG");
    if (!prefab) return;
    uiWordSVG_ = &prefab->Instantiate<UIWordSVG>(AppSceneBase::main()->objMainWorld);
    uiWordSVG_->SetRenderMode(UIViewSVG::RenderMode::WORLD);
    uiWordSVG_->colorWord = kUnwritten;
    uiWordSVG_->LoadWord(level);

    LOG_DEBUG("CreateBlock count={}", uiWordSVG_->listItem().size());
    for (const UIViewSVG* stroke : uiWordSVG_->listItem()) {
        auto& block = Object::Create(fmt::format("block_{}", GetCount()), &object()).AddComponent<UIPintuBlockWord>();
        // GetCount is the number of pieces so far, so the blocks get 0, 1, 2 and so on. It has to
        // be read before AddPiece raises it.
        block.index = GetCount();
        block.LoadWord(stroke->shape());
        AddPiece(block);
    }
    SplitPieces();
}

UIPintuBlockWord* GamePintuWord::GetItem(int row, int col) const {
    for (Draggable* piece : listItem()) {
        auto* block = static_cast<UIPintuBlockWord*>(piece);
        if (block->indexRow == row && block->indexCol == col) return block;
    }
    return nullptr;
}

void GamePintuWord::LayOut(bool isOption) {
    LayOutGamePic();
    if (uiWordSVG_) uiWordSVG_->object().SetActive(!isOption);
    isOption ? PlacePieces(false) : ScatterPieces();
}

void GamePintuWord::LayOutGamePic() {
    // Without a character the empty grid still takes its place.
    const UIViewSVG* stroke = uiWordSVG_ ? uiWordSVG_->GetItemSVG(0) : nullptr;
    if (!stroke && !gamePicBg_) return;
    const auto hasRoom = [this](const Rect& character) { return HasRoom(character); };
    // The first stroke's canvas stands for the whole character, as all strokes share one canvas.
    // The bare grid has no blocks to deal, so its size is not tested against the strips.
    const float fit = stroke ? FitPicture(stroke->shape()->canvasSize, hasRoom)
                             : FitPicture(Vector2(gamePicBg_->width, gamePicBg_->height));
    const auto place = [&](Object& layer, float z) {
        layer.SetLocalScale({fit, fit, 1});
        layer.SetLocalPosition({rectMain().center(), z});
    };
    if (gamePicBg_) place(gamePicBg_->object(), 0);
    if (uiWordSVG_) place(uiWordSVG_->object(), kCharacterZ);
    for (Draggable* block : listItem()) {
        // All blocks have the same target. Each stroke is drawn at its own place on the full
        // canvas, so centring the canvas puts the ink where it belongs.
        block->posNormal = rectMain().center();
        block->object().SetLocalScale({fit, fit, 1});
    }
}

bool GamePintuWord::HasRoom(const Rect& character) const {
    // Without this room, a stroke larger than the strip beside the character would be dealt partly onto it.
    const float mostCovered = PlayArea::MostCovered(GetCount());
    const auto strips = area().Strips(character);
    const auto pieces = stripPieces();
    for (size_t side = 0; side < strips.size(); ++side) {
        std::vector<Vector2> sizes;
        for (const Draggable* piece : pieces[side]) {
            const SvgShapePtr& shape = static_cast<const UIPintuBlockWord&>(*piece).stroke();
            // A stroke without a shape takes no room, and a canvas without width would make the
            // division below meaningless.
            if (!shape || shape->canvasSize.x <= 0) continue;
            // The ink is scaled as the character would be. With a canvas 1000 wide and a character
            // 500 wide, ink of 400 by 60 becomes 200 by 30, and the gap of 0.06 * 500 = 30 makes
            // it 230 by 60.
            sizes.push_back(shape->ink.size() * (character.width / shape->canvasSize.x) +
                            kScatterGap * character.width);
        }
        const StrokeDeal deal(sizes, strips[side], false);
        // One strip that cannot hold its strokes, or is too densely covered, is enough to refuse
        // this character size.
        if (!deal.holds || deal.covered > mostCovered) return false;
    }
    return true;
}

std::vector<Vector2> GamePintuWord::ScatterTargets(const Rect& strip,
                                                   const std::vector<Handle<Draggable>>& pieces) const {
    std::vector<Vector2> sizes;
    for (const Draggable* piece : pieces) sizes.push_back(piece->worldSize() + kScatterGap * rectMain().width);
    std::vector<Vector2> targets = StrokeDeal(sizes, strip, true).centers;
    for (size_t i = 0; i < targets.size(); ++i) {
        // The smallest character still leaves the largest stroke of a very flat window too little room.
        targets[i] = KeepInside(targets[i], sizes[i], area().band()) - InkOf(*pieces[i]).center();
    }
    return targets;
}

Vector2 GamePintuWord::Limited(const Draggable& piece) const {
    const Rect ink = InkOf(piece);
    // Limits the visible ink instead of the canvas, whose empty parts may leave the band. A block
    // at 100 with its ink centre at +30 is tested at 130; if that is moved back to 120, the block
    // goes to 90.
    return KeepInside(piece.position() + ink.center(), ink.size(), area().band()) - ink.center();
}

bool GamePintuWord::MayLock(Draggable& piece) {
    if (piece.index == indexPlay_) return true;
    // The exchange sets the flag and returns its old value, so repeated tests during one touch
    // report a single failure. OnPieceTouched clears it.
    if (!std::exchange(isGameFail_, true)) OnGameFail();
    return false;
}

void GamePintuWord::OnPieceLocked(Draggable& piece) {
    // The block is hidden, not destroyed, so the piece count stays the same. The character's own
    // stroke at that index shows in its place.
    piece.object().SetActive(false);
    uiWordSVG_->UpdateStrokeColor(indexPlay_, colorFinish);
    uiWordSVG_->GetItemSVG(indexPlay_)->object().SetLocalPosition({0, 0, kFinishedStrokeZ});
    // Comes last, because the lines above still need the index of the stroke just placed.
    ++indexPlay_;
}

}  // namespace pintu
