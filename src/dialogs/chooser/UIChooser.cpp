#include "dialogs/chooser/UIChooser.h"

#include <cctype>

#include "engine/scene/Fields.h"
#include "platform/Share.h"

namespace pintu {

PINTU_COMPONENT(UIChooser, UIListScreen);

void UIChooser::Describe(Fields<UIChooser>& fields) {
    fields.Message("ShareDidFinish", &UIChooser::IgnoreReply).Message("ShareDidFail", &UIChooser::IgnoreReply);
}

void UIChooser::OnCreate() {
    Share::main().SetObjectInfo(object().name);
    list_.callbackClick = {*this, [this](UIChooserCellItem& item) { OnCellItemDidClick(list_.RecordOf(item)); }};
    std::vector<ItemInfo> rows = Rows();
    // Fewer than four share the whole width, so that the board is not left half empty.
    list_.Attach(*tableView, cellItemPrefab, ColumnsRule(std::clamp(static_cast<int>(rows.size()), 1, 4), 384));
    list_.SetItems(std::move(rows));
}

void UIChooser::UpdateLanguage() {
    UIListScreen::UpdateLanguage();
    list_.SetItems(Rows());
}

void UIChooser::Label(ItemInfo& row, const std::string& keyPrefix, const std::string& picPrefix) {
    std::string key = keyPrefix;
    for (const unsigned char letter : row.source) key += static_cast<char>(std::toupper(letter));
    row.title = GetTextOfKey(key);
    row.pic = picPrefix + row.source;
}

}  // namespace pintu
