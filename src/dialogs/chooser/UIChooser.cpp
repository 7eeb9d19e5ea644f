/*
 * Fills a grid with the rows that a derived class supplies, and hands the record of a tapped cell
 * to that class. The rows are built again on a language change, because Label stores finished
 * titles in them.
 */
#include "dialogs/chooser/UIChooser.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/Fields.h"
#include "platform/Share.h"

namespace pintu {

namespace {

constexpr int kPerRow = 4;
constexpr int kRowHeight = 384;
/// A narrow screen puts fewer in a row rather than shrink them below this.
constexpr float kNarrowest = 200;

// A width of 900 gives four in a row, 500 gives two, and 150 would give none but is raised to one.
GridShape ShapeFor(float width) {
    return {std::clamp(static_cast<int>(width / kNarrowest), 1, kPerRow), kRowHeight};
}

}  // namespace

PINTU_COMPONENT(UIChooser, UIListScreen);

void UIChooser::Describe(Fields<UIChooser>& fields) {
    fields.Message("ShareDidFinish", &UIChooser::IgnoreReply).Message("ShareDidFail", &UIChooser::IgnoreReply);
}

void UIChooser::OnCreate() {
    Share::main().SetObjectInfo(object().name);
    list_.callbackClick = {*this, [this](UIChooserCellItem& item) { OnCellItemDidClick(list_.RecordOf(item)); }};
    isRowKeptWhole = true;
    list_.Attach(*tableView, cellItemPrefab, ShapeFor);
    list_.SetItems(Rows());
}

void UIChooser::LayOut() {
    UIListScreen::LayOut();
    // A single row that is not full stands in the middle of the board.
    const int perRow = list_.source() ? std::max(list_.source()->oneCellNum(), 1) : kPerRow;
    // Three items in a row of four leave one slot empty, so a table 800 wide moves right by 800 /
    // 4 / 2 = 100. A full row or several rows give zero.
    const auto emptySlots = static_cast<float>(std::max(perRow - static_cast<int>(list_.listItem().size()), 0));
    tableView->rect().anchoredPosition.x = tableView->rect().width() * emptySlots / static_cast<float>(perRow) / 2;
}

void UIChooser::UpdateLanguage() {
    UIListScreen::UpdateLanguage();
    list_.SetItems(Rows());
}

void UIChooser::Label(ItemInfo& row, const std::string& keyPrefix, const std::string& picPrefix) {
    std::string key = keyPrefix;
    // The letter is unsigned because toupper is undefined for negative values.
    for (const unsigned char letter : row.source) key += static_cast<char>(std::toupper(letter));
    row.title = GetTextOfKey(key);
    row.pic = picPrefix + row.source;
}

}  // namespace pintu
