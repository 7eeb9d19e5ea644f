#pragma once

#include <algorithm>

#include "host/HostCall.h"

namespace pintu {

/// The rows that the host's database class answers to a query. It begins before the first row.
class HostCursor : public HostObject {
public:
    using Row = std::vector<std::string>;

    HostCursor(Row columns, std::vector<Row> rows) : columns_(std::move(columns)), rows_(std::move(rows)) {}

    int getCount() const { return static_cast<int>(rows_.size()); }
    /// -1 when there is no such column.
    int getColumnIndex(const std::string& name) const {
        const auto found = std::ranges::find(columns_, name);
        return found == columns_.end() ? -1 : static_cast<int>(found - columns_.begin());
    }
    /// Empty outside the columns and the rows.
    std::string getString(int column) const {
        return isOnRow() && column >= 0 && column < std::ssize(columns_) ? rows_[position_][column] : std::string();
    }

    bool moveToFirst() { return MoveTo(0); }
    bool moveToNext() { return MoveTo(position_ + 1); }

private:
    bool isOnRow() const { return position_ >= 0 && position_ < getCount(); }
    bool MoveTo(int position) {
        position_ = std::min(position, getCount());
        return isOnRow();
    }

    Row columns_;
    std::vector<Row> rows_;
    int position_ = -1;
};

}  // namespace pintu
