#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace pintu {

class TableView;

/// One row of a table view, kept for reuse when it scrolls out of sight.
class TableViewCell : public Component {
public:
    /// The name of the cell's class.
    std::string reuseIdentifier() const;
};

/// Tells a table view what to show.
class TableViewDataSource {
public:
    virtual int GetNumberOfRows(TableView& table) = 0;
    virtual float GetHeightForRow(TableView& table, int row) = 0;
    /// A cell from `GetReusableCell`, else a new one; the table parents, sizes and places it.
    virtual TableViewCell* GetCellForRow(TableView& table, int row) = 0;

protected:
    ~TableViewDataSource() = default;
};

/// A vertical list that has cells only for the rows in sight, so that its cost does not grow with its length.
class TableView : public ScrollView {
public:
    /// Its rows appear with the next frame, or at once by `ReloadData`.
    void SetDataSource(Owner owner, TableViewDataSource& source);
    /// Asks for everything again, at once, keeping the scroll position as far as the new rows allow.
    void ReloadData();
    TableViewCell* GetReusableCell(const std::string& reuseIdentifier);
    /// None for a row out of sight.
    TableViewCell* GetCellAtRow(int row) const;

protected:
    void OnPlaced() override;

private:
    void ShowRow(int row);
    void Recycle(TableViewCell* cell);

    Owner sourceOwner_;
    TableViewDataSource* source_ = nullptr;
    /// How far below the content's top each row begins, and then where the last one ends.
    std::vector<float> rowTops_{0};
    std::map<int, Handle<TableViewCell>> shown_;
    std::vector<Handle<TableViewCell>> pool_;
    bool needsReload_ = false;
};

}  // namespace pintu
