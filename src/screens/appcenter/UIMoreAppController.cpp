/*
 * Lists other apps in a grid. OnCreate prepares the grid, OnStart requests the list, and
 * OnMoreAppParserFinished takes both success and failure.
 */
#include "screens/appcenter/UIMoreAppController.h"

#include "app/AppCommon.h"
#include "app/AppRes.h"
#include "dialogs/appcenter/AppPage.h"
#include "engine/scene/Fields.h"
#include "platform/apps/AppCenterData.h"
#include "uikit/ScreenController.h"

namespace pintu {

PINTU_COMPONENT(UIMoreAppController, UIScreen);

void UIMoreAppController::Describe(Fields<UIMoreAppController>& fields) {
    fields.Field("tableView", &UIMoreAppController::tableView).Field("objResting", &UIMoreAppController::objResting);
}

void UIMoreAppController::OnCreate() {
    // The click callback is in place before the list is attached and filled.
    list.callbackClick = {*this, &UIMoreAppController::OnCellItemDidClick};
    list.Attach(*tableView, LoadFirstTemplate({AppRes::PREFAB_MOREAPP_CELL_ITEM, AppCommon::PREFAB_MOREAPP_CELL_ITEM}),
                ColumnsRule(1, 2, 512));
}

void UIMoreAppController::OnStart() {
    UIScreen::OnStart();
    // Both callbacks are set before the parser starts, so that even an immediate answer finds
    // them.
    moreAppParser_.callback = {*this, &UIMoreAppController::OnMoreAppParserFinished};
    // A failure counts as an empty list: the grid is emptied and objResting appears.
    moreAppParser_.callbackFailed = {*this, [this] { OnMoreAppParserFinished({}); }};
    moreAppParser_.startParserAppList(AppCenterData::urlMoreGame());
}

void UIMoreAppController::OnMoreAppParserFinished(const MoreAppParser::Apps& apps) {
    list.SetItems(apps);
    objResting->SetActive(apps.empty());
}

void UIMoreAppController::OnCellItemDidClick(UIMoreAppCellItem& item) {
    OpenAppPage(*this, list.RecordOf(item), item.index);
}

}  // namespace pintu
