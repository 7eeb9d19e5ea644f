#include "screens/setting/UILanguageCellItem.h"

#include "app/LTLocalization.h"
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
    // By the column of the texts that each shows, so that the several numbers of Chinese mark one row.
    imageCurrent->SetActive(LTLocalization::GetLanguageAB(static_cast<SystemLanguage>(tagValue)) ==
                            LTLocalization::GetLanguageAB(Language::main().GetLanguage()));
}

}  // namespace pintu
