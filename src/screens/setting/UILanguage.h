#pragma once

#include "screens/setting/UILanguageCellItem.h"
#include "uikit/collection/GridList.h"
#include "uikit/popup/UIViewPop.h"

namespace pintu {

/// The popup that switches the app's language and stores the choice.
class UILanguage : public UIViewPop {
public:
    static void Describe(Fields<UILanguage>& fields);

    void OnCellItemDidClick(UILanguageCellItem& item);
    void OnClickBtnBack() { Close(); }
    void OnBack() override { Close(); }
    void LayOut() override;

    Handle<Object> objContent;
    Handle<TableView> tableView;
    PrefabPtr cellItemPrefab;
    /// A language was picked.
    Callback<UILanguage&> callbackClose;

protected:
    void OnCreate() override;

private:
    GridList<UILanguageCellItem> list_;
};

}  // namespace pintu
