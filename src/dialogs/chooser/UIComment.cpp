/*
 * Copies the configured stores into labelled rows, leaving the configuration as it is. A tap is
 * reported first and then put to the gate, with an action that is tied to AppVersion rather than
 * to this view and holds its own copy of the row.
 */
#include "dialogs/chooser/UIComment.h"

#include "app/Config.h"
#include "dialogs/gate/ParentGateViewController.h"
#include "engine/scene/Fields.h"
#include "platform/version/AppVersion.h"

namespace pintu {

PINTU_COMPONENT(UIComment, UIChooser);

std::vector<ItemInfo> UIComment::Rows() const {
    std::vector<ItemInfo> rows = Config::main().listAppStore;
    for (ItemInfo& row : rows) Label(row, "COMMENT_", "UI/Comment/icon_");
    return rows;
}

void UIComment::OnCellItemDidClick(const ItemInfo& row) {
    callBackClick(row);
    // The page opens even when the report closed the chooser meanwhile.
    ParentGateViewController::main().Guard(
        {AppVersion::main(), [store = row] { AppVersion::main().DoComment(store); }});
}

}  // namespace pintu
