#include "screens/setting/UILanguage.h"

#include "app/AppString.h"
#include "app/Language.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Preferences.h"

namespace pintu {

namespace {

ItemInfo Row(const char* title, SystemLanguage language) {
    ItemInfo row;
    row.title = title;
    row.tag = static_cast<int>(language);
    return row;
}

}  // namespace

PINTU_COMPONENT(UILanguage, UIViewPop);

void UILanguage::Describe(Fields<UILanguage>& fields) {
    fields.Field("objContent", &UILanguage::objContent)
        .Field("tableView", &UILanguage::tableView)
        .Field("cellItemPrefab", &UILanguage::cellItemPrefab)
        .Handler("OnClickBtnBack", &UILanguage::OnClickBtnBack);
}

void UILanguage::OnCreate() {
    list_.callbackClick = {*this, &UILanguage::OnCellItemDidClick};
    list_.Attach(*tableView, cellItemPrefab, ColumnsRule(1, 160));
    list_.SetItems({Row("中文", SystemLanguage::Chinese), Row("English", SystemLanguage::English)});
}

void UILanguage::LayOut() {
    MakeSquare(*objContent);
    UIViewPop::LayOut();
}

void UILanguage::OnCellItemDidClick(UILanguageCellItem& item) {
    Language::main().SetLanguage(static_cast<SystemLanguage>(item.tagValue), true);
    Preferences::main().SetInt(AppString::STR_KEY_LANGUAGE, item.tagValue);
    callbackClose(*this);
    Close();
}

}  // namespace pintu
