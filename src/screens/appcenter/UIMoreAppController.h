#pragma once

#include "platform/apps/MoreAppParser.h"
#include "screens/appcenter/UIMoreAppCellItem.h"
#include "uikit/UIScreen.h"
#include "uikit/collection/GridList.h"

namespace pintu {

/// The list of the maker's other apps.
class UIMoreAppController : public UIScreen {
public:
    static void Describe(Fields<UIMoreAppController>& fields);

    Handle<TableView> tableView;
    /// Shown when there turns out to be nothing to list.
    Handle<Object> objResting;
    GridList<UIMoreAppCellItem> list;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnMoreAppParserFinished(const MoreAppParser::Apps& apps);
    void OnCellItemDidClick(UIMoreAppCellItem& item);

    MoreAppParser moreAppParser_;
};

}  // namespace pintu
