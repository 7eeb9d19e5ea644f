/*
 * Builds a list of rows on top of ScrollView. ReloadData asks the source for the row count and
 * heights, keeps their running sums in rowTops_ and sizes the content. Each placement then reaches
 * OnPlaced, which finds the rows in sight from those sums, recycles cells that left and has
 * ShowRow fetch the missing ones. Recycled cells wait inactive in pool_ until GetReusableCell
 * hands them out.
 */
#include "engine/ui/TableView.h"

#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/time/Scheduler.h"

namespace pintu {
namespace {

/// Gives the rectangle its parent's width and hangs it `top` below the parent's top.
void HangAcross(UiRect& rect, float top, float height) {
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    // The position is that of the pivot: with top 200, height 100 and pivot.y 0.5 it is -250.
    rect.anchoredPosition = {0, -top - height * (1 - rect.pivot.y)};
    rect.sizeDelta = {0, height};
}

}  // namespace

PINTU_COMPONENT(TableViewCell, Component);
PINTU_COMPONENT(TableView, ScrollView);

std::string TableViewCell::reuseIdentifier() const {
    return ClassName(typeid(*this));
}

void TableView::SetDataSource(Owner owner, TableViewDataSource& source) {
    if (owner == sourceOwner_ && &source == source_) return;
    sourceOwner_ = std::move(owner);
    source_ = &source;
    needsReload_ = true;
    RequestFrame();
}

void TableView::ReloadData() {
    // Cleared first, since SetOffset below comes back through OnPlaced, which would otherwise
    // reload without end.
    needsReload_ = false;
    // Last row first: the pool then hands each row the cell that it had.
    for (; !shown_.empty(); shown_.erase(std::prev(shown_.end()))) Recycle(shown_.rbegin()->second);
    rowTops_ = {0};
    // The source is a bare pointer, so it is asked only while its owner lives; otherwise the table
    // becomes empty.
    const int rows = sourceOwner_.isAlive() ? source_->GetNumberOfRows(*this) : 0;
    for (int row = 0; row < rows; ++row) {
        // Negative heights count as 0, which keeps the sums sorted for the binary searches in
        // OnPlaced.
        rowTops_.push_back(rowTops_.back() + std::max(source_->GetHeightForRow(*this, row), 0.f));
    }
    content->AddRect().pivot = {0.5f, 1};
    HangAcross(*content->rect(), 0, rowTops_.back());
    SetOffset(offset());
}

TableViewCell* TableView::GetReusableCell(const std::string& reuseIdentifier) {
    // Cells destroyed while they waited leave empty handles, which must go before the loop uses
    // them.
    std::erase_if(pool_, [](const Handle<TableViewCell>& cell) { return !cell; });
    for (size_t i = pool_.size(); i-- > 0;) {
        TableViewCell* cell = pool_[i];
        if (cell->reuseIdentifier() != reuseIdentifier) continue;
        pool_.erase(pool_.begin() + i);
        cell->object().SetActive(true);
        return cell;
    }
    return nullptr;
}

TableViewCell* TableView::GetCellAtRow(int row) const {
    const auto found = shown_.find(row);
    return found == shown_.end() ? nullptr : found->second.get();
}

void TableView::OnPlaced() {
    if (needsReload_) return ReloadData();
    // With tops {0, 50, 80, 120}, offset 60 and height 30, first is 1 and end is 3: rows 1 and 2
    // are in sight.
    const int first = std::upper_bound(rowTops_.begin() + 1, rowTops_.end(), offset().y) - rowTops_.begin() - 1;
    const int end =
        std::lower_bound(rowTops_.begin(), rowTops_.end() - 1, offset().y + rect().height()) - rowTops_.begin();
    std::erase_if(shown_, [&](const auto& entry) {
        const bool hasLeft = entry.first < first || entry.first >= end;
        if (hasLeft) Recycle(entry.second);
        return hasLeft;
    });
    // The data source may reload, or go away, while it makes a cell.
    for (int row = first; row < end && row + 1 < std::ssize(rowTops_) && sourceOwner_.isAlive(); ++row) {
        // The entry exists before the cell does, so a row that got no cell is not asked for again
        // until it leaves or the table reloads.
        if (shown_.try_emplace(row).second) ShowRow(row);
    }
}

void TableView::ShowRow(int row) {
    const float top = rowTops_[row], height = rowTops_[row + 1] - top;
    TableViewCell* cell = source_->GetCellForRow(*this, row);
    if (!cell) return;
    if (cell->object().parent() != content) cell->object().SetParent(content);
    HangAcross(cell->object().AddRect(), top, height);
    // If the source reloaded during the call, the row may already have a cell; that one goes to
    // the pool.
    Recycle(std::exchange(shown_[row], cell));
}

void TableView::Recycle(TableViewCell* cell) {
    if (!cell) return;
    cell->object().SetActive(false);
    pool_.emplace_back(cell);
}

}  // namespace pintu
