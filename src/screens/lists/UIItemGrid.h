#pragma once

#include "app/ItemInfo.h"
#include "uikit/UIScreen.h"
#include "uikit/collection/GridList.h"
#include "uikit/widget/UIText.h"

namespace pintu {

/// What the place list and the level list share: a titled page of square cells, some of which play an ad when tapped.
class UIItemGrid : public UIScreen {
public:
    using Cell = UICellItem<ItemInfoPtr>;

    static void Describe(Fields<UIItemGrid>& fields);

    void LayOut() override;
    /// Shows the gate, with nothing behind it.
    void ShowParentGate();

    Handle<UIText> textTitle;
    Handle<TableView> tableView;

protected:
    /// The cells are as large as `heightCell` allows on the width up to the screen's edges, and fill the list's width.
    void ShowItems(const ItemList& items, const PrefabPtr& cellItemPrefab, int heightCell);
    /// Goes on with the tapped item, without waiting for its ad.
    virtual void Open(int idx) = 0;

private:
    void OnCellItemDidClick(Cell& item);

    GridList<Cell> list_;
};

}  // namespace pintu
