#pragma once

#include <string>

#include "uikit/flow/CollectionViewLayout.h"

namespace pintu {

class Camera;

/// Shows a list of items as cells in the world, arranged around a current item by a layout on the same object.
/// A tap makes a cell the current one. For keys and drags, the owner calls the input steps in every frame.
class UICollectionView : public Component {
public:
    enum class DragState { None, Starting, Dragging };

    static void Describe(Fields<UICollectionView>& fields);

    /// Takes the template of the cells, whose root carries an iCollectionViewCell.
    void Init(PrefabPtr cell);
    const CollectionViewLayout::Items& Data() const { return m_data; }
    void SetData(CollectionViewLayout::Items data);
    void SetLayout(CollectionViewLayout& layout);
    /// Lays out in the next frame.
    void Relayout();

    void StepLeft() { Step(-1); }
    void StepRight() { Step(1); }
    /// Settles on the nearest item.
    void StopDrag();

    void KeyboardInput();
    void MouseDrag();
    /// The engine has one pointer, be it a finger or the mouse.
    void TouchDrag() { MouseDrag(); }

    const CollectionViewLayout::Cells& cells() const { return m_cells; }
    DragState dragState() const { return m_dragState; }

    /// A drag starts on a collider of this layer, however far behind others it lies.
    std::string m_inputDragLayer;
    /// The camera whose rays find that collider; the main camera when none.
    Handle<Camera> m_inputCamera;
    PrefabPtr m_cell;
    Handle<CollectionViewLayout> m_layout;
    bool m_tapSelectEnabled = true;
    /// Items for one screen width dragged.
    float m_dragSpeed = 1;
    /// As shares of the screen: the way that makes a press a drag, and the most that one frame counts.
    float m_minDragAmount = 0.05f;
    float m_maxDragAmount = 0.2f;

protected:
    void OnFrame() override;

private:
    float count() const { return static_cast<float>(m_data.size()); }
    bool hasItems() const { return m_layout && !m_data.empty(); }
    void Step(float direction);
    void DragTo(Vector2 pointer);
    /// Brings an index into the list: around its ends when the layout wraps, else to the nearer end.
    float Confined(float index) const;
    void OnCellClickEvent(iCollectionViewCell& cell);

    CollectionViewLayout::Items m_data;
    CollectionViewLayout::Cells m_cells;
    Handle<CollectionViewLayout> m_prevLayout;
    DragState m_dragState = DragState::None;
    Vector2 m_lastScreenPos{0};
    Vector2 m_totalDrag{0};
    bool wasPressed_ = false;
    bool Dirty = false;
};

}  // namespace pintu
