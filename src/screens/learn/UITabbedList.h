#pragma once

#include "engine/ui/TableView.h"
#include "uikit/UIScreen.h"
#include "uikit/collection/GridRule.h"
#include "uikit/widget/UISegment.h"

namespace pintu {

/// What the progress and the favourites screens share: a strip of places over a list of wide cells.
class UITabbedList : public UIScreen {
public:
    static void Describe(Fields<UITabbedList>& fields);

    Handle<UISegment> uiSegment;
    Handle<TableView> tableView;

protected:
    static GridRule CellRule() { return ColumnsRule(1, 2, 256); }

    /// Makes a tab of each place, and selects the first.
    void UpdateSegment(const ItemList& places);
    virtual void SegmentDidClick(const ItemInfo& place, int indexTab) = 0;
};

}  // namespace pintu
