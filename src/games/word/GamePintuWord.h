#pragma once

#include "games/pintu/JigsawBoard.h"
#include "games/word/UIWordSVG.h"

namespace pintu {

class UIPintuBlockWord;

/// The stroke jigsaw: a grey character on a practice grid, onto which its strokes are dragged in the order of writing.
/// The next stroke turns green there; any other fails the level.
class GamePintuWord : public JigsawBoard {
public:
    static constexpr Color colorFinish{34 / 255.f, 172 / 255.f, 56 / 255.f, 1};

    /// Puts the picture behind the character.
    void UpdateGameImageBg(TexturePtr tex);
    /// Shows the character, and makes a block of each stroke that its stroke file gives. A character whose strokes
    /// cannot be read or drawn leaves the board empty.
    void CreateBlock(const WordItemInfoPtr& level);
    int GetCount() const { return static_cast<int>(listItem().size()); }
    /// The first block at that row and column; none when there is none.
    UIPintuBlockWord* GetItem(int row, int col) const;

    using JigsawBoard::LayOut;
    /// With `isOption` the character is hidden and the blocks wait, untouchable, in its place.
    void LayOut(bool isOption) override;

    UIWordSVG* uiWordSVG() const { return uiWordSVG_; }
    /// The stroke that is expected next.
    int indexPlay() const { return indexPlay_; }

protected:
    std::vector<Vector2> ScatterTargets(const Rect& strip, const std::vector<Handle<Draggable>>& pieces) const override;
    Vector2 Limited(const Draggable& piece) const override;
    bool MayLock(Draggable& piece) override;
    void OnPieceLocked(Draggable& piece) override;
    void OnPieceTouched(Draggable& /*piece*/) override { isGameFail_ = false; }
    void ShowGameWin() override { OnGameWin(); }

private:
    void LayOutGamePic();
    /// Whether the largest stroke fits into each strip beside a character of that rectangle.
    bool HasRoom(const Rect& character) const;

    Handle<UIWordSVG> uiWordSVG_;
    Handle<MeshTexture> gamePicBg_;
    int indexPlay_ = 0;
    /// The failure was reported during the present touch.
    bool isGameFail_ = false;
};

}  // namespace pintu
