#pragma once

#include "screens/learn/UILearnProgressCellItem.h"
#include "screens/learn/UITabbedList.h"
#include "uikit/collection/GridList.h"

namespace pintu {

/// Shows, place by place, every level and how far the player has come with it.
class UILearnProgress : public UITabbedList {
public:
    /// One tab for each place; the first is opened.
    void ParserSortList();
    /// Lists the levels of the place at `idx`, which becomes the current place unless it is one that is only listed.
    void UpdateSortList(int idx);

    GridList<UILearnProgressCellItem> list;

protected:
    void OnCreate() override;
    void OnStart() override;
    void SegmentDidClick(const ItemInfo& place, int indexTab) override;
};

}  // namespace pintu
