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
    /// One a language. The list grows into the globe's room to show them all, for nothing would say that it scrolls.
    void SetRows(std::vector<ItemInfo> rows);

    Handle<Object> objContent;
    Handle<Object> imageGlobe;
    Handle<TableView> tableView;
    PrefabPtr cellItemPrefab;
    /// A language was picked.
    Callback<UILanguage&> callbackClose;

protected:
    void OnCreate() override;

private:
    GridList<UILanguageCellItem> list_;
    /// The table's upper edge and the globe's lower one as the template has them, for the rows that it was drawn for.
    float tableTop_ = 0, globeBottom_ = 0;
};

}  // namespace pintu
