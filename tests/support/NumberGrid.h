#pragma once

#include "uikit/collection/GridList.h"

namespace pintu {

/// A grid item that shows a number. Negative ones are locked.
class NumberItem : public UICellItem<int> {
public:
    void UpdateItem(const int& record) override;
    bool IsLock() const override { return number < 0; }

    int number = 0;
};

/// A list of the numbers from 0 up, on a table of that size in the middle of `parent`.
struct NumberGrid : GridList<NumberItem> {
    NumberGrid(Object& parent, Vector2 size, int count, GridRule rule);

    TableView& table;
};

}  // namespace pintu
