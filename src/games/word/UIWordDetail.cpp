#include "games/word/UIWordDetail.h"

#include "app/Common.h"
#include "engine/scene/Fields.h"
#include "games/word/LevelParseWord.h"

namespace pintu {
namespace {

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

PINTU_COMPONENT(UIWordDetail, UIGameWinBase);

void UIWordDetail::Describe(Fields<UIWordDetail>& fields) {
    fields.Field("uiSegment", &UIWordDetail::uiSegment)
        .Field("textView", &UIWordDetail::textView)
        .Handler("OnClickBtnClose", &UIWordDetail::OnClickBtnClose);
}

void UIWordDetail::OnCreate() {
    UIGameWinBase::OnCreate();
    textView->SetFontSize(80);
    uiSegment->InitValue(64, {1, 0, 0, 1}, Color::Black());
    uiSegment->callbackClick = {*this, &UIWordDetail::SegmentDidClick};
}

void UIWordDetail::OnStart() {
    UIGameWinBase::OnStart();
    for (const auto& [key, text] : kTabs) {
        ItemInfo tab;
        tab.id = key;
        tab.title = GetTextOfKey(key);
        uiSegment->AddItem(tab);
    }
    uiSegment->UpdateList();
}

void UIWordDetail::UpdateItem(WordItemInfoPtr info) {
    UIGameWinBase::UpdateItem(std::move(info));
    LevelParseWord::main().ParseItem(*infoGuanka_);
    textTitle->SetText(infoGuanka_->id + "  " + infoGuanka_->dbInfo.pinyin);
}

void UIWordDetail::SegmentDidClick(UISegment& /*seg*/, SegmentItem& item) {
    const std::string& text = infoGuanka_->dbInfo.*kTabs[item.index].text;
    textView->SetText(Common::isBlankString(text) ? GetTextOfKey("STR_UIVIEWALERT_MSG_GAME_FINISH") : text);
}

}  // namespace pintu
