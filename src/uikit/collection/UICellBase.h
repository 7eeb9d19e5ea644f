#pragma once

#include <vector>

#include "engine/ui/TableView.h"
#include "uikit/collection/UICellItemBase.h"

namespace pintu {

/// One row of a grid: a fixed number of items side by side.
class UICellBase : public TableViewCell {
public:
    /// The gap between two items.
    static constexpr float kGap = 10;

    int oneCellNum() const { return static_cast<int>(listItem_.size()); }
    void AddItem(UICellItemBase& item) { listItem_.emplace_back(&item); }
    /// None for an index outside the row.
    UICellItemBase* GetItem(int idx) const;
    void ClearAllItem();

    /// Shares a row of that size out among the items.
    void Arrange(Vector2 size);
    /// Makes the items those of row `rowIndex`: each is filled, or hidden when it lies past the end of the list.
    void UpdateItem(const Callback<UICellItemBase&>& fill);

    int totalItem = 0;
    int rowIndex = 0;

private:
    std::vector<Handle<UICellItemBase>> listItem_;
};

}  // namespace pintu
