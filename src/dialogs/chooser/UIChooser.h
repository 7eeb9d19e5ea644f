#pragma once

#include "dialogs/UIListScreen.h"
#include "dialogs/chooser/UIChooserCellItem.h"

namespace pintu {

/// What the share chooser and the store chooser have in common: named icons, four in a row, or fewer where the screen
/// is narrow. A tap does not close it.
class UIChooser : public UIListScreen {
public:
    static void Describe(Fields<UIChooser>& fields);
    void LayOut() override;
    void UpdateLanguage() override;

    Callback<const ItemInfo&> callBackClick;

protected:
    void OnCreate() override;

    virtual std::vector<ItemInfo> Rows() const = 0;
    virtual void OnCellItemDidClick(const ItemInfo& row) = 0;
    /// Gives the row the title and the picture of its `source`; the title's key has that in upper case.
    static void Label(ItemInfo& row, const std::string& keyPrefix, const std::string& picPrefix);

private:
    void IgnoreReply(const std::string& /*text*/) {}

    GridList<UIChooserCellItem> list_;
};

}  // namespace pintu
