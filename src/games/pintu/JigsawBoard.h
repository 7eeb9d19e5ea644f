#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "games/GameBase.h"
#include "games/pintu/Draggable.h"
#include "games/pintu/PlayArea.h"

namespace pintu {

/// What both jigsaws share: loose pieces are scattered beside a picture, dragged, and locked on their targets, and the
/// last lock wins. The board's object stands at the middle of the world, and the pieces are its children.
///
/// A subclass adds its pieces and splits them; in a layout pass it calls FitPicture, gives each piece its size and its
/// `posNormal`, and then calls PlacePieces or ScatterPieces.
class JigsawBoard : public GameBase {
public:
    /// The local z of a resting piece; the one touched last lies one nearer.
    static constexpr float itemPosZ = -1;

    /// The game's screen lays the board out, since only it knows the mode; the scene's own pass has nothing to do.
    void LayOut() override {}
    /// As a preview of the cut while the options are open, else for play.
    virtual void LayOut(bool isOption) = 0;
    /// Starts the play: the pieces fly from the picture into the strips.
    void ShowItemAnimate() { LayOut(false); }

    /// Whether the list holds the index.
    static bool IsIndexInList(std::span<const int> list, int idx);

    /// The answer to the win alert: yes goes on to the next level, no leaves the game.
    void OnUIViewAlertFinished(bool isYes);

    /// In the order they were added.
    const std::vector<Handle<Draggable>>& listItem() const { return listItem_; }
    /// The picture's rectangle.
    const Rect& rectMain() const { return rectMain_; }

    Callback<> onDidNextLevel, onDidBack;

protected:
    /// Takes a piece whose object is a child of the board's.
    void AddPiece(Draggable& piece);
    /// Deals a random half of the pieces to the first strip, and the rest to the second.
    void SplitPieces();

    /// Measures the play area anew, fits content of that world size into it as `rectMain`, and answers the scale.
    /// `hasRoom` is as for PlayArea::Fit.
    float FitPicture(Vector2 contentSize, const PlayArea::Room& hasRoom = {});
    const PlayArea& area() const { return area_; }

    /// Puts every piece on its target, shifted by `offset`.
    void PlacePieces(bool enableTouch, Vector2 offset = Vector2(0));
    /// Locked pieces go to their targets, and loose ones glide from there into the strips. Layout passes come for many
    /// reasons, so while the play area is the one they were last scattered in, the pieces stay where the player left
    /// them.
    void ScatterPieces();

    /// The pieces that go to each strip, locked ones too.
    std::array<std::span<const Handle<Draggable>>, 2> stripPieces() const { return {listItemLeft_, listItemRight_}; }

    /// Where these pieces go in the strip, in their order.
    virtual std::vector<Vector2> ScatterTargets(const Rect& strip,
                                                const std::vector<Handle<Draggable>>& pieces) const = 0;
    /// The nearest position to its own at which a dragged piece may lie.
    virtual Vector2 Limited(const Draggable& piece) const;
    /// A loose piece was dragged onto its target. Answering false refuses it: it stays loose, and is put on the target.
    virtual bool MayLock(Draggable& /*piece*/) { return true; }
    virtual void OnPieceLocked(Draggable& /*piece*/) {}
    /// Any piece was pressed, be it loose or locked.
    virtual void OnPieceTouched(Draggable& /*piece*/) {}
    /// Runs once, shortly after the last lock; the level is then stored as finished.
    virtual void ShowGameWin() = 0;

private:
    void OnUIPintuBlockTouchDown(Draggable& piece);
    void OnUIPintuBlockTouchMove(Draggable& piece);
    void OnUIPintuBlockTouchUp(Draggable& piece);
    void LimitBlockPosition(Draggable& piece);
    void ScatterInto(const Rect& strip, std::vector<Handle<Draggable>> pieces);
    void Lock(Draggable& piece);
    void CheckGameWin();

    std::vector<Handle<Draggable>> listItem_;
    /// In portrait the left strip lies above the picture, and the right one below it.
    std::vector<Handle<Draggable>> listItemLeft_, listItemRight_;
    PlayArea area_;
    std::optional<PlayArea> scatteredIn_;
    Rect rectMain_;
};

}  // namespace pintu
