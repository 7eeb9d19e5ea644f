#pragma once

#include "dialogs/UIListScreen.h"
#include "screens/setting/UISettingCellItem.h"

namespace pintu {

class UIViewPop;

/// The settings: review, version, language, music and sound.
class UISettingControllerBase : public UIListScreen {
public:
    /// Fills the rows anew.
    virtual void UpdateItem();
    void OnCellItemDidClick(UISettingCellItem& item);
    void ShowLanguage();

protected:
    void OnCreate() override;
    void OnStart() override;
    /// Runs after each tap on a row.
    virtual void OnClickItem(UISettingCellItem& /*item*/) {}

    GridList<UISettingCellItem> list_;

private:
    void OnUILanguageDidClose(UIViewPop& chooser);
};

}  // namespace pintu
