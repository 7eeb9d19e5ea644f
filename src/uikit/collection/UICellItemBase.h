#pragma once

#include "engine/core/Callback.h"
#include "uikit/UIView.h"

namespace pintu {

/// One item of a grid. Its template binds a button to OnItemClick; the grid gives the root its place and size.
/// Its `index` is its position in the list.
class UICellItemBase : public UIView {
public:
    static void Describe(Fields<UICellItemBase>& fields);

    void OnItemClick() { callbackClick(*this); }
    /// Without an `objContent`, the item as a whole is shown or hidden.
    void ShowContent(bool isShow);

    /// The height that the item asks of its list; 0 leaves it to the list.
    virtual int GetCellHeight() const { return 0; }
    /// The grid ignores taps on a locked item.
    virtual bool IsLock() const { return false; }

    Handle<Object> objContent;
    /// The size of the item's slot.
    float width = 0;
    float height = 0;
    int totalItem = 0;
    /// For the screen's own use.
    int tagValue = 0;
    Callback<UICellItemBase&> callbackClick;
};

/// An item that shows records of one type. Register a derived class with UICellItemBase as its base.
template <class RecordType>
class UICellItem : public UICellItemBase {
public:
    using Record = RecordType;

    /// Shows the record at `index`. Items are reused: set everything, and drop whatever is pending for the last record.
    virtual void UpdateItem(const Record& record) = 0;
};

}  // namespace pintu
