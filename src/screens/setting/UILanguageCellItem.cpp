#include "screens/setting/UILanguageCellItem.h"

#include "app/Language.h"
#include "dialogs/UIListScreen.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(UILanguageCellItem, UICellItemBase);

void UILanguageCellItem::Describe(Fields<UILanguageCellItem>& fields) {
    fields.Field("textTitle", &UILanguageCellItem::textTitle)
        .Field("imageBg", &UILanguageCellItem::imageBg)
        .Field("imageCurrent", &UILanguageCellItem::imageCurrent);
}

void UILanguageCellItem::UpdateItem(const ItemInfo& info) {
    textTitle->SetText(info.title);
    tagValue = info.tag;
    imageBg->UpdateImageByKey(UIListScreen::RowBackground(index));
    imageCurrent->SetActive(IsChinese(static_cast<SystemLanguage>(tagValue)) == Language::main().IsChinese());
}

}  // namespace pintu
