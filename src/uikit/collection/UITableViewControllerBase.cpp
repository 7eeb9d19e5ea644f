/*
 * Feeds a table view with rows of items and keeps the grid fitted to its width. FollowWidth runs
 * at the start, on layout and in each frame, and calls UpdateTable when the width or the shape has
 * changed. UpdateTable counts the rows and reloads the table, which gets its rows from
 * GetCellForRow. There a row is reused or built, given the right number of items, arranged and
 * filled.
 */
#include "uikit/collection/UITableViewControllerBase.h"

#include "app/AppCommon.h"
#include "app/PrefabCache.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "uikit/collection/UICellBase.h"

namespace pintu {

PINTU_COMPONENT(UITableViewControllerBase, UIView);

void UITableViewControllerBase::OnCreate() {
    table_ = object().GetComponent<TableView>();
    cellPrefab_ = PrefabCache::main().Load<UICellBase>(AppCommon::PREFAB_UICELLBASE);
}

void UITableViewControllerBase::LayOut() {
    FollowWidth();
}

void UITableViewControllerBase::FollowWidth() {
    // The rule is asked even at an unchanged width, since its answer may depend on the
    // orientation.
    if (rect().width() != width_ || (width_ > 0 && rule(width_) != shape_)) UpdateTable();
}

void UITableViewControllerBase::UpdateTable() {
    width_ = rect().width();
    if (width_ < 1 || !table_ || !cellPrefab_ || !cellItemPrefab) return;
    shape_ = rule(width_);
    // Rounds up: 10 items at 4 per row make (10 + 3) / 4 = 3 rows, and an empty list makes none. A
    // rule must therefore give at least 1 item per row.
    numRows_ = (totalItem + shape_.oneCellNum - 1) / shape_.oneCellNum;
    LOG_DEBUG("uiplace total:{} oneCellNum={} heightCell={} width={}", totalItem, oneCellNum(), heightCell(), width_);
    table_->SetDataSource(*this, *this);
    table_->ReloadData();
}

TableViewCell* UITableViewControllerBase::GetCellForRow(TableView& table, int row) {
    const std::string identifier = cellPrefab_->root().GetComponent<UICellBase>()->reuseIdentifier();
    auto* cell = static_cast<UICellBase*>(table.GetReusableCell(identifier));
    if (!cell) {
        cell = &cellPrefab_->Instantiate<UICellBase>(table.content);
        cell->object().name = "UICellBase" + std::to_string(++numInstancesCreated_);
    }
    // A reused row may date from another shape; its items are rebuilt only when their number
    // differs.
    if (cell->oneCellNum() != oneCellNum()) AddItems(*cell);
    cell->totalItem = totalItem;
    cell->rowIndex = row;
    // Arranged before it is filled, so that an item already knows its width and height when it
    // shows its record.
    cell->Arrange({width_, heightCell()});
    cell->UpdateItem(callbackFill);
    return cell;
}

void UITableViewControllerBase::AddItems(UICellBase& cell) {
    cell.ClearAllItem();
    for (int i = 0; i < oneCellNum(); ++i) {
        auto& item = cellItemPrefab->Instantiate<UICellItemBase>(&cell.object());
        // Taps come through this controller first, which tests the lock before passing them on.
        item.callbackClick = {*this, &UITableViewControllerBase::OnCellItemDidClick};
        cell.AddItem(item);
    }
}

UICellItemBase* UITableViewControllerBase::GetItem(int itemIndex) const {
    if (!table_ || itemIndex < 0 || itemIndex >= totalItem) return nullptr;
    // At 4 per row, item 9 is in row 2 at place 1.
    const auto* cell = static_cast<UICellBase*>(table_->GetCellAtRow(itemIndex / oneCellNum()));
    return cell ? cell->GetItem(itemIndex % oneCellNum()) : nullptr;
}

void UITableViewControllerBase::OnCellItemDidClick(UICellItemBase& item) {
    // The index test drops taps on an item that lies past the end of the present list.
    if (item.index < totalItem && !item.IsLock()) callbackClick(item);
}

}  // namespace pintu
