/*
 * Holds the record that a character popup shows, and sizes the popup as a share of the canvas. A
 * tab carries its title's key as its `id`, and a click on it looks that key up again in `kTabs` to
 * find the text in the record.
 */
#include "games/word/UIGameWinBase.h"

#include "app/AppString.h"
#include "app/Common.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "uikit/AppSceneBase.h"

namespace pintu {

namespace {

// Pairs a title key with the dictionary field it opens. Tabs and UpdateText both read this table,
// so a new row adds the tab and its text together, in this order.
constexpr struct {
    const char* key;
    std::string DBWordItemInfo::*text;
} kTabs[] = {
    {"KEY_Basic_Explanation", &DBWordItemInfo::meanBasic},
    {"KEY_Detail_Explanation", &DBWordItemInfo::meanDetail},
    {"KEY_Word_GROUP", &DBWordItemInfo::zuci},
    {"KEY_Word_antonym", &DBWordItemInfo::antonym},
    {"KEY_Word_homoionym", &DBWordItemInfo::homoionym},
};

}  // namespace

PINTU_COMPONENT(UIGameWinBase, UIViewPop);

void UIGameWinBase::Describe(Fields<UIGameWinBase>& fields) {
    fields.Field("textTitle", &UIGameWinBase::textTitle).Optional("textView", &UIGameWinBase::textView);
}

void UIGameWinBase::UpdateItem(WordItemInfoPtr info) {
    // A null `info` keeps the former record, which starts out as an empty one, so the pointer can
    // be followed below.
    if (info) infoGuanka_ = std::move(info);
    LOG_DEBUG("UpdateItem info.icon={}", infoGuanka_->icon);
    LayOut();
}

std::vector<ItemInfo> UIGameWinBase::Tabs() {
    std::vector<ItemInfo> tabs;
    for (const auto& [key, text] : kTabs) {
        tabs.emplace_back().id = key;
        tabs.back().title = GetTextOfKey(key);
    }
    return tabs;
}

void UIGameWinBase::SegmentDidClick(UISegment& /*seg*/, SegmentItem& item) {
    UpdateText(item.infoItem);
}

void UIGameWinBase::UpdateText(const ItemInfo& tab) {
    std::string shown;
    for (const auto& [key, text] : kTabs) {
        // An unknown `id` matches nothing and leaves the text empty, which shows the same fallback
        // message as a blank field.
        if (tab.id == key) shown = infoGuanka_->dbInfo.*text;
    }
    if (textView)
        textView->SetText(Common::isBlankString(shown) ? GetTextOfKey(AppString::STR_UIVIEWALERT_MSG_GAME_FINISH)
                                                       : shown);
}

void UIGameWinBase::LayOut() {
    FitInto(AppSceneBase::main()->sizeCanvas * CanvasShare(), LeastSide());
    UIViewPop::LayOut();
}

}  // namespace pintu
