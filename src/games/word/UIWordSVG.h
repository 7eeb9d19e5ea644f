#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Prefab.h"
#include "games/word/UIViewSVG.h"
#include "games/word/WordItemInfo.h"

namespace pintu {

/// Shows a character as a stack of strokes that can be coloured one by one, and can demonstrate how it is written.
class UIWordSVG : public UIView {
public:
    /// Which strokes are shown: all, only `indexStroke`, those up to it, or all while they are drawn one after another.
    enum class Type { NONE, ONE_STROKE, TO_STROKE, DEMO };

    static void Describe(Fields<UIWordSVG>& fields);

    /// Makes the stroke views anew; none for a record without strokes.
    void LoadWord(WordItemInfoPtr info);
    void Clear();
    /// The stroke views, in the order of writing.
    const std::vector<Handle<UIViewSVG>>& listItem() const { return listItem_; }
    /// None outside the list.
    UIViewSVG* GetItemSVG(int idx) const;
    void UpdateStrokeColor(int idx, Color color);
    /// Strokes that are shown already stay where they are.
    void SetRenderMode(UIViewSVG::RenderMode mode);

    /// That of the first stroke view.
    TexturePtr GetTexture() const;
    /// The canvas that all strokes share, in the world.
    Bounds GetBounds() const;

    Type type = Type::NONE;
    PrefabPtr uiViewSVGPrefab;
    Color colorWord{0, 1, 0, 1};
    /// Also the stroke that is being drawn.
    int indexStroke = 0;
    float timeStep = 0.2f;
    /// Hears of the stroke at every step of the drawing.
    Callback<UIWordSVG&, int> callBackAnimate;

protected:
    void OnFrame() override;

private:
    bool Shows(int stroke) const;
    void DrawStep();

    WordItemInfoPtr infoWord_;
    std::vector<Handle<UIViewSVG>> listItem_;
    UIViewSVG::RenderMode renderMode_ = UIViewSVG::RenderMode::CANVAS;
    float runningTime_ = 0;
    int indexPoint_ = 0;
};

}  // namespace pintu
