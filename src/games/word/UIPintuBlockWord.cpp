/*
 * Makes a draggable block out of one stroke. OnCreate adds the view that draws it, and LoadWord
 * then gives the view, the block's size and the collider the same shape.
 */
#include "games/word/UIPintuBlockWord.h"

#include "app/PrefabCache.h"
#include "engine/input/Collider.h"
#include "engine/scene/Fields.h"

namespace pintu {
PINTU_COMPONENT(UIPintuBlockWord, Draggable);

void UIPintuBlockWord::OnCreate() {
    Draggable::OnCreate();
    const PrefabPtr prefab = PrefabCache::main().Load<UIViewSVG>(UIViewSVG::kTemplate);
    // Without the template `uiSVG` stays empty, and LoadWord does nothing.
    if (!prefab) return;
    uiSVG = &prefab->Instantiate<UIViewSVG>(&object());
    uiSVG->renderMode = UIViewSVG::RenderMode::WORLD;
    uiSVG->SetRim(true);
}

void UIPintuBlockWord::LoadWord(SvgShapePtr stroke) {
    if (!uiSVG || !stroke) return;
    stroke_ = std::move(stroke);
    uiSVG->Show(stroke_);
    uiSVG->SetColor(colorWord);
    ResizeKeepingCorners(stroke_->canvasSize);

    auto& collider = object().GetOrAddComponent<BoxCollider>();
    collider.size = stroke_->canvasSize;
    // The shape measures in the block's own units, so its distance is scaled to the world, which
    // lets blocks of different scales be compared. Only x is used, so the scale must be uniform.
    // The lambda shares ownership of the shape.
    collider.refine = [shape = stroke_, &block = object()](Vector2 point) {
        return shape->DistanceTo(point) * block.worldScale().x;
    };
}

// Scaled but not moved: at scale 0.5, ink from -2 to 1 gives -1 to 0.5 around the block. Before a
// stroke is loaded the box is empty.
Rect UIPintuBlockWord::ink() const {
    const float scale = object().worldScale().x;
    return stroke_ ? Rect::FromCorners(stroke_->ink.min() * scale, stroke_->ink.max() * scale) : Rect();
}

}  // namespace pintu
