#pragma once

#include "games/pintu/Draggable.h"
#include "games/word/UIViewSVG.h"

namespace pintu {

/// One loose stroke, whose number is `index`. The block spans the character's whole canvas, so it is in place when it
/// lies on the character; a touch goes to the block whose ink is nearest.
class UIPintuBlockWord : public Draggable {
public:
    /// Shows the stroke, which the grey character shows too.
    void LoadWord(SvgShapePtr stroke);
    TexturePtr GetTexture() const { return uiSVG ? uiSVG->texSVG() : nullptr; }

    Vector2 worldSize() const override { return ink().size(); }
    /// The box around the stroke, in world units from the block's position.
    Rect ink() const;
    const SvgShapePtr& stroke() const { return stroke_; }

    Handle<UIViewSVG> uiSVG;
    Color colorWord = Color::Black();
    /// Strokes lie in no grid of cells, so every stroke is at row 0 and column 0.
    int indexRow = 0;
    int indexCol = 0;

protected:
    void OnCreate() override;

private:
    SvgShapePtr stroke_;
};

}  // namespace pintu
