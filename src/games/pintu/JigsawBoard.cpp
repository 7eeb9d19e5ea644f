/*
 * Runs the shared play of a jigsaw, from dealing the pieces to the win. A layout pass first
 * measures the area and the picture, then rests each piece on its target, and for play sends the
 * loose ones gliding into two strips. Touch callbacks then raise, drag and snap a piece; a snap
 * that is accepted locks it, and each lock checks whether the whole list is locked. The subclass
 * supplies targets and reactions through virtual calls.
 */
#include "games/pintu/JigsawBoard.h"

#include <algorithm>

#include "app/AppRes.h"
#include "app/AudioPlay.h"
#include "app/Util.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/time/Scheduler.h"

namespace pintu {
namespace {

constexpr float kScatterSeconds = 0.8f;
constexpr double kWinDelaySeconds = 0.1;

void SetDepth(Draggable& piece, float z) {
    piece.object().SetLocalPosition({piece.position(), z});
}

}  // namespace

PINTU_COMPONENT(JigsawBoard, GameBase);

bool JigsawBoard::IsIndexInList(std::span<const int> list, int idx) {
    return std::ranges::find(list, idx) != list.end();
}

void JigsawBoard::OnUIViewAlertFinished(bool isYes) {
    isYes ? onDidNextLevel() : onDidBack();
}

void JigsawBoard::AddPiece(Draggable& piece) {
    piece.onTouchDown = {*this, &JigsawBoard::OnUIPintuBlockTouchDown};
    piece.onTouchMove = {*this, &JigsawBoard::OnUIPintuBlockTouchMove};
    piece.onTouchUp = {*this, &JigsawBoard::OnUIPintuBlockTouchUp};
    listItem_.push_back(&piece);
}

// Needs the pieces added beforehand, since it deals from the list as it stands. Nine pieces put 9
// / 2 = 4 drawn indices on the left and the other 5 on the right.
void JigsawBoard::SplitPieces() {
    const int count = static_cast<int>(listItem_.size());
    const std::vector<int> drawn = Util::RandomIndex(count, count / 2);
    listItemLeft_.clear();
    listItemRight_.clear();
    for (int i = 0; i < count; ++i) (IsIndexInList(drawn, i) ? listItemLeft_ : listItemRight_).push_back(listItem_[i]);
}

// The scale comes from the widths alone: content 10 wide in a rectangle 8 wide gives 0.8. The
// width must not be zero.
float JigsawBoard::FitPicture(Vector2 contentSize, const PlayArea::Room& hasRoom) {
    area_ = PlayArea::Current();
    rectMain_ = area_.Fit(contentSize, hasRoom);
    const float scale = rectMain_.width / contentSize.x;
    LOG_DEBUG("game pic:gamePicBgScale=1 gameScaleX={} x={} y={} w={} h={}", scale, rectMain_.x, rectMain_.y,
              rectMain_.width, rectMain_.height);
    return scale;
}

void JigsawBoard::PlacePieces(bool enableTouch, Vector2 offset) {
    // Forgetting the last scatter here makes play after a preview deal the pieces again, even in
    // an unchanged area.
    scatteredIn_.reset();
    for (Draggable* piece : listItem_) {
        piece->LetGo();
        piece->enableTouch = enableTouch;
        piece->object().SetLocalPosition({piece->posNormal + offset, itemPosZ});
    }
}

void JigsawBoard::ScatterPieces() {
    if (listItem_.empty() || scatteredIn_ == area_) return;
    PlacePieces(true);
    // Must follow PlacePieces, which clears this; set earlier, it would be lost and every layout
    // pass would scatter again.
    scatteredIn_ = area_;

    const auto [rcLeft, rcRight] = area_.Strips(rectMain_);
    LOG_DEBUG("layoutarea rcLeft={} layoutarea rcRight={}", ToString(rcLeft), ToString(rcRight));
    ScatterInto(rcLeft, listItemLeft_);
    ScatterInto(rcRight, listItemRight_);
}

// Takes the list by value, so that dropping locked pieces leaves the board's own split whole.
// ScatterTargets must return at least one target per remaining piece.
void JigsawBoard::ScatterInto(const Rect& strip, std::vector<Handle<Draggable>> pieces) {
    std::erase_if(pieces, [](const Draggable* piece) { return piece->IsItemLock(); });
    const std::vector<Vector2> targets = ScatterTargets(strip, pieces);
    for (size_t k = 0; k < pieces.size(); ++k) pieces[k]->GlideTo(targets[k], kScatterSeconds);
}

Vector2 JigsawBoard::Limited(const Draggable& piece) const {
    return area_.Clamp(piece.position(), piece.worldSize().y);
}

void JigsawBoard::OnUIPintuBlockTouchDown(Draggable& piece) {
    if (!piece.IsItemLock()) {
        // Resting all the others at -1 first leaves just the touched piece at -2.
        for (Draggable* other : listItem_) SetDepth(*other, itemPosZ);
        SetDepth(piece, itemPosZ - 1);
        piece.object().SetAsLastSibling();  // So it stays on top of its pile when the next piece is touched.
    }
    // Only an unstarted level changes to playing, so touching a piece of a finished one keeps its
    // status.
    if (infoGuankaItem && GetGameItemStatus(*infoGuankaItem) == GAME_STATUS_UN_START) {
        SetGameItemStatus(*infoGuankaItem, GAME_STATUS_PLAY);
    }
    OnPieceTouched(piece);
}

void JigsawBoard::OnUIPintuBlockTouchMove(Draggable& piece) {
    LOG_DEBUG("rc={} posnormal={}", ToString(area_.SnapSquare(piece.position())), ToString(piece.posNormal));
    // Out of snapping range the piece is merely kept within its limits; in range it jumps to the
    // exact target before MayLock is asked, so a refused piece lies there still loose.
    if (!area_.Snaps(piece.position(), piece.posNormal)) return LimitBlockPosition(piece);
    piece.MoveTo(piece.posNormal);
    if (MayLock(piece)) Lock(piece);
}

void JigsawBoard::OnUIPintuBlockTouchUp(Draggable& piece) {
    LimitBlockPosition(piece);
}

void JigsawBoard::LimitBlockPosition(Draggable& piece) {
    piece.MoveTo(Limited(piece));
}

void JigsawBoard::Lock(Draggable& piece) {
    // Comes before CheckGameWin, which would otherwise find this last piece loose and never report
    // the win.
    piece.SetItemLock(true);
    SetDepth(piece, itemPosZ);
    piece.object().SetSiblingIndex(0);  // Beneath every loose piece, so that it can never hide one.
    AudioPlay::main()->PlayFile(AppRes::AUDIO_PINTU_BLOCK_FINISH);
    OnPieceLocked(piece);
    CheckGameWin();
}

void JigsawBoard::CheckGameWin() {
    LOG_DEBUG("CheckGameWin");
    if (!std::ranges::all_of(listItem_, [](const Draggable* piece) { return piece->IsItemLock(); })) return;
    CallAfter(*this, kWinDelaySeconds, [this] {
        LOG_DEBUG("ShowGameWin");
        ShowGameWin();
        if (infoGuankaItem) SetGameItemStatus(*infoGuankaItem, GAME_STATUS_FINISH);
    });
}

}  // namespace pintu
