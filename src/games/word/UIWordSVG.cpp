/*
 * Builds one `UIViewSVG` per shown stroke and, in the DEMO type, redraws them point by point.
 * `LoadWord` fills `listItem_`; `OnFrame` then paces `DrawStep`, which moves `indexPoint_` along a
 * stroke and `indexStroke` on to the next.
 */
#include "games/word/UIWordSVG.h"

#include "app/PrefabCache.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "games/word/ParseWordPointInfo.h"

namespace pintu {
namespace {

constexpr Color kBrushColor{0.5f, 0.5f, 0.5f, 1};
constexpr int kBrushWidth = 100;

}  // namespace

PINTU_COMPONENT(UIWordSVG, UIView);

void UIWordSVG::Describe(Fields<UIWordSVG>& fields) {
    fields.Enum("type", &UIWordSVG::type, {"NONE", "ONE_STROKE", "TO_STROKE", "DEMO"})
        .Field("uiViewSVGPrefab", &UIWordSVG::uiViewSVGPrefab)
        .Field("colorWord", &UIWordSVG::colorWord);
}

// The old views go first, so a null record or one without strokes leaves the list empty.
void UIWordSVG::LoadWord(WordItemInfoPtr info) {
    Clear();
    infoWord_ = std::move(info);
    if (!uiViewSVGPrefab) uiViewSVGPrefab = PrefabCache::main().Load<UIViewSVG>(UIViewSVG::kTemplate);
    if (!uiViewSVGPrefab || !infoWord_ || !infoWord_->pointInfo) return;

    const WordPointInfo& strokes = *infoWord_->pointInfo;
    const auto extent = renderMode_ == UIViewSVG::RenderMode::WORLD ? SvgShape::Extent::Ink : SvgShape::Extent::Canvas;
    for (int stroke = 0; stroke < std::ssize(strokes.listStroke); ++stroke) {
        // Skipped strokes get no slot. With ONE_STROKE and `indexStroke` 3, `GetItemSVG(0)` is the
        // view of stroke 3.
        if (!Shows(stroke)) continue;
        const std::string svg = ParseWordPointInfo::GetWordSVG(strokes, stroke);
        const std::string source =
            fmt::format("svg/word.svg with stroke {} of {}.json", stroke + 1, infoWord_->wordCode);
        LOG_DEBUG("svg={}", svg);
        const SvgShapePtr shape = SvgShape::Rasterize(svg, source, extent);
        if (!shape || shape->ink.empty()) {
            LOG_ERROR("{} draws nothing", source);
            // One stroke that fails drops the whole character, so a partly built one never stays
            // on show.
            return Clear();
        }
        UIViewSVG& view = uiViewSVGPrefab->Instantiate<UIViewSVG>(&object());
        // Must precede `Show`, which reads the mode to choose its target.
        view.renderMode = renderMode_;
        view.Show(shape);
        view.SetColor(colorWord);
        listItem_.push_back(&view);
        if (renderMode_ == UIViewSVG::RenderMode::WORLD) ResizeKeepingCorners(shape->canvasSize);
    }
    LayOut();
}

// With `indexStroke` 2, ONE_STROKE shows stroke 2, TO_STROKE shows 0, 1 and 2, and the other types
// show all.
bool UIWordSVG::Shows(int stroke) const {
    if (type == Type::ONE_STROKE) return stroke == indexStroke;
    return type != Type::TO_STROKE || stroke <= indexStroke;
}

// Only the point within the stroke starts over; `indexStroke` belongs to the caller and stays.
void UIWordSVG::Clear() {
    for (UIViewSVG* view : listItem_) view->object().Destroy();
    listItem_.clear();
    indexPoint_ = 0;
}

UIViewSVG* UIWordSVG::GetItemSVG(int idx) const {
    return idx >= 0 && idx < std::ssize(listItem_) ? listItem_[idx].get() : nullptr;
}

void UIWordSVG::UpdateStrokeColor(int idx, Color color) {
    if (UIViewSVG* view = GetItemSVG(idx)) view->SetColor(color);
}

// Existing views take the mode at their next `Show`; new ones get it in `LoadWord`.
void UIWordSVG::SetRenderMode(UIViewSVG::RenderMode mode) {
    renderMode_ = mode;
    for (UIViewSVG* view : listItem_) view->renderMode = mode;
}

TexturePtr UIWordSVG::GetTexture() const {
    return listItem_.empty() ? nullptr : listItem_.front()->texSVG();
}

Bounds UIWordSVG::GetBounds() const {
    const UIViewSVG* first = GetItemSVG(0);
    return first ? first->meshRender->bounds() : Bounds();
}

// Time adds up until it exceeds `timeStep`, and the rest is dropped. At 0.06 s a frame and a step
// of 0.2, every fourth frame draws.
void UIWordSVG::OnFrame() {
    if (type != Type::DEMO || listItem_.empty()) return;
    RequestFrame();
    runningTime_ += Clock::main().deltaTime();
    if (runningTime_ <= timeStep) return;
    runningTime_ = 0;
    // `indexStroke` is public and may point past the end of a shorter character.
    if (!GetItemSVG(indexStroke)) indexStroke = 0;
    // The callback may clear or reload this view, so `DrawStep` looks the stroke up again.
    callBackAnimate(*this, indexStroke);
    DrawStep();
}

void UIWordSVG::DrawStep() {
    UIViewSVG* view = GetItemSVG(indexStroke);
    if (!view) return;  // The callback took the character away.
    // The list index serves as the stroke index here, which holds when all strokes were loaded.
    const WordPointInfo& strokes = *infoWord_->pointInfo;
    view->LoadData(ParseWordPointInfo::GetWordMedianSVG(strokes, indexStroke, 0, indexPoint_, kBrushColor, kBrushWidth),
                   "svg/stroke.svg");
    view->object().SetLocalRotation(Vector3(0));
    view->SetColor(colorWord);
    // The brush is wider than the stroke, whose outline trims it.
    if (indexPoint_ == 0)
        view->SetTextureMask(UIViewSVG::GetTexture(ParseWordPointInfo::GetWordSVG(strokes, indexStroke)));

    // A centre line of 5 points takes 5 steps, with `indexPoint_` from 0 to 4. Then the next
    // stroke begins, and after the last one the first again.
    if (++indexPoint_ < ParseWordPointInfo::GetWordMedianPointCount(strokes, indexStroke)) return;
    indexPoint_ = 0;
    indexStroke = (indexStroke + 1) % static_cast<int>(listItem_.size());
}

}  // namespace pintu
