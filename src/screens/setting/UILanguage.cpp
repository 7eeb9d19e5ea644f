/*
 * Runs the language popup: two fixed rows, each carrying its language as a number, in a one-column
 * list that grows upwards when it needs more room. Creation records the template's edges before it
 * sets the rows, since the growth is measured from them. A tap switches the language, stores it,
 * tells the listener and closes the popup.
 */
#include "screens/setting/UILanguage.h"

#include <cmath>

#include "app/AppString.h"
#include "app/Language.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Preferences.h"

namespace pintu {

namespace {

constexpr float kRowHeight = 160;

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
        .Field("imageGlobe", &UILanguage::imageGlobe)
        .Field("tableView", &UILanguage::tableView)
        .Field("cellItemPrefab", &UILanguage::cellItemPrefab)
        .Handler("OnClickBtnBack", &UILanguage::OnClickBtnBack);
}

void UILanguage::OnCreate() {
    list_.callbackClick = {*this, &UILanguage::OnCellItemDidClick};
    list_.Attach(*tableView, cellItemPrefab, ColumnsRule(1, kRowHeight));
    tableTop_ = tableView->object().rect()->offsetMax().y;
    if (imageGlobe) globeBottom_ = imageGlobe->rect()->offsetMin().y;
    SetRows({Row("中文", SystemLanguage::Chinese), Row("English", SystemLanguage::English)});
}

void UILanguage::SetRows(std::vector<ItemInfo> rows) {
    UiRect& table = *tableView->object().rect();
    // Counts the whole rows that the template's table holds: a height of 400 gives 2, so three
    // rows grow it by 160 and two by nothing. Measuring from the recorded edge keeps repeated
    // calls from adding up.
    const float drawnFor = std::floor((tableTop_ - table.offsetMin().y) / kRowHeight);
    const float grown = kRowHeight * std::max(0.f, static_cast<float>(rows.size()) - drawnFor);
    table.SetOffsetMax({table.offsetMax().x, tableTop_ + grown});
    if (imageGlobe) imageGlobe->rect()->SetOffsetMin({imageGlobe->rect()->offsetMin().x, globeBottom_ + grown});
    list_.SetItems(std::move(rows));
    LayOut();
}

// The globe is measured only after the base layout, and is switched on again when there is room.
void UILanguage::LayOut() {
    MakeSquare(*objContent);
    UIViewPop::LayOut();
    // A globe squeezed by the rows below it would be a sliver; the list is then all there is.
    if (imageGlobe) imageGlobe->SetActive(imageGlobe->rect()->height() >= kRowHeight);
}

void UILanguage::OnCellItemDidClick(UILanguageCellItem& item) {
    Language::main().SetLanguage(static_cast<SystemLanguage>(item.tagValue), true);
    // Saved as the enum's number, so renumbering SystemLanguage would change what stored choices
    // mean.
    Preferences::main().SetInt(AppString::STR_KEY_LANGUAGE, item.tagValue);
    callbackClose(*this);
    Close();
}

}  // namespace pintu
