#pragma once

#include "app/db/DBBase.h"
#include "screens/learn/UITabbedList.h"
#include "screens/love/UILoveCellItem.h"
#include "uikit/collection/GridList.h"

namespace pintu {

/// Lists the favourites, in one tab for each game. A favourite can be opened or deleted, and all can be deleted at
/// once.
class UILoveController : public UITabbedList {
public:
    static void Describe(Fields<UILoveController>& fields);

    void OnBtnClickDeleteAll();

    GridList<UILoveCellItem> list;
    Handle<Object> btnDeleteAll;
    /// The note that stands in for an empty list, or for one that could not be read.
    Handle<Object> objEmpty;
    Handle<UIText> textDetail;

protected:
    void OnStart() override;
    void SegmentDidClick(const ItemInfo& place, int indexTab) override;

private:
    void UpdateList();
    void Show(ItemList favourites, bool isRead);
    /// For a change beside the frame loop, which the list already shows.
    DBBase::Done ShowAgainUnlessMade();
    void OnCellItemDidClick(UILoveCellItem& cell);
    void OnCellItemDidClickDelete(UILoveCellItem& cell);
};

}  // namespace pintu
