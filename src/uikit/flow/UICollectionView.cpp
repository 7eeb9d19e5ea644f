#include "uikit/flow/UICollectionView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/time/Scheduler.h"
#include "uikit/UIView.h"

namespace pintu {

PINTU_COMPONENT(UICollectionView, Component);

void UICollectionView::Describe(Fields<UICollectionView>& fields) {
    fields.Field("m_layout", &UICollectionView::m_layout)
        .Field("m_inputDragLayer", &UICollectionView::m_inputDragLayer)
        .Optional("m_inputCamera", &UICollectionView::m_inputCamera)
        .Field("m_tapSelectEnabled", &UICollectionView::m_tapSelectEnabled)
        .Field("m_dragSpeed", &UICollectionView::m_dragSpeed)
        .Field("m_minDragAmount", &UICollectionView::m_minDragAmount)
        .Field("m_maxDragAmount", &UICollectionView::m_maxDragAmount)
        .Handler("StepLeft", &UICollectionView::StepLeft)
        .Handler("StepRight", &UICollectionView::StepRight);
}

void UICollectionView::Init(PrefabPtr cell) {
    m_cell = std::move(cell);
    m_prevLayout = m_layout;
    for (const auto& live : std::exchange(m_cells, {})) {
        if (live) live->OnCellDestroy();
    }
    if (!m_cell) return;
    for (CollectionViewLayout* layout : object().GetComponents<CollectionViewLayout>()) {
        layout->RegisterCell(m_cell, {*this, &UICollectionView::OnCellClickEvent});
    }
}

void UICollectionView::SetData(CollectionViewLayout::Items data) {
    m_data = std::move(data);
    for (const auto& cell : m_cells) {
        if (cell) cell->Data.reset();  // The layout hands it the new item of its index.
    }
    if (!m_layout) return;
    m_layout->CurrentIndex = Confined(m_layout->CurrentIndex);
    m_layout->InstantLayout = true;
    Relayout();
}

void UICollectionView::SetLayout(CollectionViewLayout& layout) {
    if (m_cell) layout.RegisterCell(m_cell, {*this, &UICollectionView::OnCellClickEvent});
    if (m_prevLayout) layout.CurrentIndex = m_prevLayout->CurrentIndex;
    m_layout = m_prevLayout = &layout;
    layout.InstantLayout = true;
    Relayout();
}

void UICollectionView::Relayout() {
    Dirty = true;
    RequestFrame();
}

void UICollectionView::OnFrame() {
    if (!m_layout || !m_cell) return;
    if (m_layout.get() != m_prevLayout.get()) SetLayout(*m_layout);
    if (std::exchange(Dirty, false) || m_layout->RequiresRelayout) {
        m_layout->Layout(m_data, m_cells, m_dragState == DragState::Dragging);
    }
}

float UICollectionView::Confined(float index) const {
    if (m_data.empty()) return 0;
    return m_layout->IndexWrap() ? index - std::floor(index / count()) * count() : std::clamp(index, 0.f, count() - 1);
}

void UICollectionView::Step(float direction) {
    if (!hasItems()) return;
    const float next = Confined(m_layout->CurrentIndex + direction);
    if (std::exchange(m_layout->CurrentIndex, next) != next) Relayout();
}

void UICollectionView::StopDrag() {
    m_dragState = DragState::None;
    m_totalDrag = m_lastScreenPos = Vector2(0);
    if (m_layout) m_layout->CurrentIndex = Confined(std::nearbyint(m_layout->CurrentIndex));
    Relayout();
}

void UICollectionView::OnCellClickEvent(iCollectionViewCell& cell) {
    if (!m_tapSelectEnabled || m_dragState == DragState::Dragging || !m_layout) return;
    StopDrag();
    m_layout->CurrentIndex = static_cast<float>(cell.Index);
}

void UICollectionView::KeyboardInput() {
    if (Input::main().WasStruck(Input::Key::Right)) StepRight();
    if (Input::main().WasStruck(Input::Key::Left)) StepLeft();
}

void UICollectionView::MouseDrag() {
    const Input& input = Input::main();
    const bool wasPressed = std::exchange(wasPressed_, input.isPressed());
    if (!hasItems()) return;
    if (m_dragState != DragState::None) return input.isPressed() ? DragTo(input.position()) : StopDrag();
    if (!input.isPressed() || wasPressed) return;
    const Camera* camera = m_inputCamera ? m_inputCamera.get() : UIView::mainCam();
    if (!camera || !input.HitTestLayer(*camera, input.position(), m_inputDragLayer)) return;
    m_dragState = DragState::Starting;
    m_lastScreenPos = input.position();
}

void UICollectionView::DragTo(Vector2 pointer) {
    const Vector2 way = (std::exchange(m_lastScreenPos, pointer) - pointer) / Screen::main().size();
    const Vector2 step = glm::clamp(way, -m_maxDragAmount, m_maxDragAmount);
    if (m_dragState == DragState::Starting) {
        m_totalDrag += glm::abs(step);
        if (std::max(m_totalDrag.x, m_totalDrag.y) >= m_minDragAmount) m_dragState = DragState::Dragging;
        return;
    }
    float& index = m_layout->CurrentIndex;
    index += step.x * m_dragSpeed;
    if (m_layout->IndexWrap()) index = Confined(index);
    Relayout();
}

}  // namespace pintu
