/*
 * Fills one settings row from its record and flips music or sound when its switch is tapped. The
 * row keeps only the record's tag; whether the switch is on is asked of the two audio classes each
 * time.
 */
#include "screens/setting/UISettingCellItem.h"

#include "app/AudioPlay.h"
#include "app/MusicBgPlay.h"
#include "dialogs/UIListScreen.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(UISettingCellItem, UICellItemBase);

void UISettingCellItem::Describe(Fields<UISettingCellItem>& fields) {
    fields.Field("textTitle", &UISettingCellItem::textTitle)
        .Field("imageBg", &UISettingCellItem::imageBg)
        .Field("btnSwitch", &UISettingCellItem::btnSwitch)
        .Handler("CellSwitchDidClick", &UISettingCellItem::CellSwitchDidClick);
}

void UISettingCellItem::UpdateItem(const ItemInfo& info) {
    textTitle->SetText(info.title);
    tagValue = info.tag;
    btnSwitch->SetActive(tagValue == TAG_SETTING_BACKGROUND_MUSIC || tagValue == TAG_SETTING_SOUND);
    btnSwitch->UpdateSwitch(IsSwitchOn());
    imageBg->UpdateImageByKey(UIListScreen::RowBackground(index));
}

void UISettingCellItem::CellSwitchDidClick() {
    if (tagValue == TAG_SETTING_BACKGROUND_MUSIC) MusicBgPlay::SetOn(!IsSwitchOn());
    if (tagValue == TAG_SETTING_SOUND) AudioPlay::SetOn(!IsSwitchOn());
    // Asked again after the change, so the switch shows the state that was really taken.
    btnSwitch->UpdateSwitch(IsSwitchOn());
}

bool UISettingCellItem::IsSwitchOn() const {
    // Any tag but sound reads the music state; on rows without a switch the answer does not show.
    return tagValue == TAG_SETTING_SOUND ? AudioPlay::isOn() : MusicBgPlay::isOn();
}

}  // namespace pintu
