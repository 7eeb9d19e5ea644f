/*
 * Makes a row from each configured platform and puts each tap through the gate before DoShare
 * runs. The action holds a copy of the row, since in a kids' edition it runs only after the
 * answer.
 */
#include "dialogs/chooser/UIShare.h"

#include "app/Config.h"
#include "dialogs/gate/ParentGateViewController.h"
#include "engine/scene/Fields.h"
#include "platform/Share.h"

namespace pintu {

PINTU_COMPONENT(UIShare, UIChooser);

void UIShare::Describe(Fields<UIShare>& fields) {
    fields.Field("strShareTitle", &UIShare::strShareTitle)
        .Field("strShareDetail", &UIShare::strShareDetail)
        .Field("strShareUrl", &UIShare::strShareUrl);
}

std::vector<ItemInfo> UIShare::Rows() const {
    std::vector<ItemInfo> rows;
    for (const SharePlatformInfo& platform : Config::main().listSharePlatform) {
        // Label derives the title and the picture from `source`, so that has to be filled in
        // first.
        rows.emplace_back().source = platform.source;
        Label(rows.back(), "SHARE_TITLE_", "UI/Share/share_icon_");
    }
    return rows;
}

void UIShare::OnCellItemDidClick(const ItemInfo& row) {
    // Each share has its own gate: a child may be handed the device while the chooser is still open.
    ParentGateViewController::main().Guard({*this, [this, target = row] { DoShare(target); }});
}

void UIShare::DoShare(const ItemInfo& row) {
    // A callback takes over the whole share; the template's texts are then not used.
    if (callBackClick) return callBackClick(row);
    Share::main().ShareWeb(row.source, strShareTitle, strShareDetail, strShareUrl);
}

}  // namespace pintu
