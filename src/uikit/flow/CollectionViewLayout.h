#pragma once

#include <any>
#include <vector>

#include "engine/scene/Prefab.h"
#include "uikit/flow/iCollectionViewCell.h"

namespace pintu {

/// Keeps cells for a window of items around the current index, and moves each to where the subclass says it belongs.
class CollectionViewLayout : public Component {
public:
    using Items = std::vector<std::any>;
    using Cells = std::vector<Handle<iCollectionViewCell>>;

    static void Describe(Fields<CollectionViewLayout>& fields);

    /// Says which template the cells come from, and who hears their taps.
    void RegisterCell(const PrefabPtr& cell, Callback<iCollectionViewCell&> onCellClick);
    void Layout(const Items& data, Cells& cells, bool dragging);

    virtual int TotalCellsNeeded() const { return m_maxCells; }
    /// Whether the last item is followed by the first.
    virtual bool IndexWrap() const { return false; }
    // `indexOffset` is how far the cell's item is from the current one; `cellIndex` is that item.
    virtual Vector3 Position(float indexOffset, int cellIndex) const = 0;
    virtual Vector3 EulerAngle(float /*indexOffset*/, int /*cellIndex*/) const { return Vector3(0); }
    virtual Vector3 Scale(float /*indexOffset*/, int /*cellIndex*/) const { return Vector3(1); }

    float m_animTime = 1;
    int m_maxCells = 16;
    std::string NibInUse;
    /// The item in the middle; fractional during a drag.
    float CurrentIndex = 0;
    /// Asks for a layout in the next frame.
    bool RequiresRelayout = false;
    /// The next layout places the cells at once.
    bool InstantLayout = false;

protected:
    virtual void PreLayout(const Items& /*data*/, const Cells& /*cells*/) {}
    static float Sign(float x) { return glm::sign(x); }

private:
    /// The items that have a cell, among `count`.
    std::vector<int> Window(int count) const;
    void PrepareCells(const Items& data, Cells& cells);

    Callback<iCollectionViewCell&> onCellClick_;
};

}  // namespace pintu
