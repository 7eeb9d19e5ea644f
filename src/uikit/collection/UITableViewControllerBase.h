#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/TableView.h"
#include "uikit/collection/GridRule.h"
#include "uikit/collection/UICellItemBase.h"

namespace pintu {

class UICellBase;

/// The data source of every list: it shows `totalItem` items as a grid on the table view of its own object, and follows
/// that table's width by itself. Screens use it through a GridList, which holds their records.
class UITableViewControllerBase : public UIView, public TableViewDataSource {
public:
    /// Shapes the grid for the present width and fills the rows in sight anew. Waits while the table has no width.
    void UpdateTable();
    void LayOut() override;

    int oneCellNum() const { return shape_.oneCellNum; }
    int heightCell() const { return shape_.heightCell; }
    int numRows() const { return numRows_; }
    int numInstancesCreated() const { return numInstancesCreated_; }
    /// The view of the item at that index; none while it is out of sight.
    UICellItemBase* GetItem(int itemIndex) const;

    int GetNumberOfRows(TableView&) override { return numRows_; }
    float GetHeightForRow(TableView&, int) override { return static_cast<float>(shape_.heightCell); }
    TableViewCell* GetCellForRow(TableView& table, int row) override;

    PrefabPtr cellItemPrefab;
    GridRule rule = TilesRule(512);
    int totalItem = 0;
    Callback<UICellItemBase&> callbackFill;
    Callback<UICellItemBase&> callbackClick;

protected:
    void OnCreate() override;
    void OnStart() override { FollowWidth(); }
    void OnFrame() override { FollowWidth(); }

private:
    void FollowWidth();
    void AddItems(UICellBase& cell);
    void OnCellItemDidClick(UICellItemBase& item);

    Handle<TableView> table_;
    PrefabPtr cellPrefab_;
    GridShape shape_;
    float width_ = 0;
    int numRows_ = 0;
    int numInstancesCreated_ = 0;
};

}  // namespace pintu
