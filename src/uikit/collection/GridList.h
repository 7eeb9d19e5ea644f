#pragma once

#include <vector>

#include "engine/core/Log.h"
#include "uikit/collection/UITableViewControllerBase.h"

namespace pintu {

/// A screen's records, shown as a scrolling grid of `Item` views. `Item` is a UICellItem<Record> or derives from one.
///
///     GridList<UIShopCellItem> list_;                                     // a member of the screen's view
///     list_.callbackClick = {*this, &UIShop::OnCellItemDidClick};         // takes a UIShopCellItem&
///     list_.Attach(*tableView, cellItemPrefab, ColumnsRule(1, 256));      // when the view is created
///     list_.SetItems(rows);                                               // whenever they change
///
/// The screen's template needs only an object with a TableView.
template <class Item>
class GridList : public Tracked {
public:
    using Record = typename Item::Record;

    void Attach(TableView& table, PrefabPtr cellItemPrefab, GridRule rule) {
        if (!cellItemPrefab || !cellItemPrefab->template Has<Item>()) {
            LOG_ERROR("the list {} has no item template that carries a {}", table.object().path(),
                      ClassName(typeid(Item)));
            return;
        }
        source_ = &table.object().GetOrAddComponent<UITableViewControllerBase>();
        source_->cellItemPrefab = std::move(cellItemPrefab);
        source_->rule = std::move(rule);
        source_->callbackFill = {*this, [this](UICellItemBase& item) { Fill(static_cast<Item&>(item)); }};
        source_->callbackClick = {*this, [this](UICellItemBase& item) { callbackClick(static_cast<Item&>(item)); }};
        Reload();
    }

    const std::vector<Record>& listItem() const { return listItem_; }
    void SetItems(std::vector<Record> records) {
        listItem_ = std::move(records);
        Reload();
    }
    const Record& RecordOf(const UICellItemBase& item) const { return listItem_.at(item.index); }

    /// Fills the items in sight anew.
    void Reload() {
        if (!source_) return;
        source_->totalItem = static_cast<int>(listItem_.size());
        source_->UpdateTable();
    }
    UITableViewControllerBase* source() const { return source_; }

    /// A tap on an item that is not locked.
    Callback<Item&> callbackClick;
    /// Runs before each UpdateItem, to hand the item whatever else it needs from the screen.
    Callback<Item&> callbackPrepare;

private:
    void Fill(Item& item) {
        callbackPrepare(item);
        item.UpdateItem(RecordOf(item));
    }

    Handle<UITableViewControllerBase> source_;
    std::vector<Record> listItem_;
};

}  // namespace pintu
