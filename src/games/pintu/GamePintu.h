#pragma once

#include <memory>

#include "engine/render/SpriteRenderer.h"
#include "games/pintu/JigsawBoard.h"
#include "games/pintu/TabMask.h"

namespace pintu {

class UIPintuBlock;

/// The picture jigsaw: it cuts a picture into pieces with tabs, and shows it either as a preview of the cut or, in
/// play, as a grey guide with the pieces scattered around it. A board lives for one level.
class GamePintu : public JigsawBoard {
public:
    /// Makes `row` by `col` pieces; they show once the board has its picture.
    void CreateBlock();
    /// Gives the board its picture, and lays it out as a preview.
    void UpdateTexture(const TexturePtr& tex);
    /// None until the board was given one.
    TexturePtr picture() const;

    using JigsawBoard::LayOut;
    void LayOut(bool isOption) override;

    int row = 3;
    int col = 3;
    Callback<> onDidGameWin;

protected:
    std::vector<Vector2> ScatterTargets(const Rect& strip, const std::vector<Handle<Draggable>>& pieces) const override;
    void OnPieceLocked(Draggable& piece) override;
    void ShowGameWin() override;
    void OnDestroy() override;

private:
    void PlacePreview();
    void UpdateGameImage(const TexturePtr& tex);
    void UpdateTextureMask(Vector2 cellSize);
    void LayOutGamePic(bool isOption);
    /// Whether every piece finds a place in its strip beside a picture of that rectangle.
    bool HasRoom(const Rect& picture) const;
    /// The room that one loose piece takes, beside a picture of that size.
    Vector2 PieceRoom(Vector2 pictureSize) const;
    /// How far a piece's tabs show beyond a cell of that size, across and down.
    static Vector2 TabReach(Vector2 cell);
    void LayOutBlock(bool isOption);

    std::vector<Handle<UIPintuBlock>> blocks_;
    Handle<SpriteRenderer> gamePic_;
    std::shared_ptr<const TabMask> texBlockMaskH_;
};

}  // namespace pintu
