#pragma once

#include "app/ItemInfo.h"
#include "uikit/collection/UICellItemBase.h"
#include "uikit/widget/UIButton.h"

namespace pintu {

enum SettingItemTag {
    TAG_SETTING_COMMENT,
    TAG_SETTING_VERSION,
    TAG_SETTING_LANGUAGE,
    TAG_SETTING_BACKGROUND_MUSIC,
    TAG_SETTING_SOUND
};

/// One row of the settings; those for music and sound carry a switch.
class UISettingCellItem : public UICellItem<ItemInfo> {
public:
    static void Describe(Fields<UISettingCellItem>& fields);

    void UpdateItem(const ItemInfo& info) override;
    void CellSwitchDidClick();

    Handle<UIText> textTitle;
    Handle<UIImage> imageBg;
    Handle<UIButton> btnSwitch;

private:
    bool IsSwitchOn() const;
};

}  // namespace pintu
