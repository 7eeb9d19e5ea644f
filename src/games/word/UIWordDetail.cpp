/*
 * Fills a popup with one record's title and a row of tabs. The segment gets its look and click
 * callback in `OnCreate`, before `OnStart` adds the tabs.
 */
#include "games/word/UIWordDetail.h"

#include "engine/scene/Fields.h"
#include "games/word/LevelParseWord.h"

namespace pintu {

PINTU_COMPONENT(UIWordDetail, UIGameWinBase);

void UIWordDetail::Describe(Fields<UIWordDetail>& fields) {
    fields.Field("uiSegment", &UIWordDetail::uiSegment).Handler("OnClickBtnClose", &UIWordDetail::OnClickBtnClose);
}

void UIWordDetail::OnCreate() {
    UIGameWinBase::OnCreate();
    if (textView) textView->SetFontSize(80);
    uiSegment->InitValue(64, {1, 0, 0, 1}, Color::Black());
    uiSegment->callbackClick = {*this, &UIGameWinBase::SegmentDidClick};
}

void UIWordDetail::OnStart() {
    UIGameWinBase::OnStart();
    UpdateSegment();
}

void UIWordDetail::UpdateSegment() {
    for (const ItemInfo& tab : Tabs()) uiSegment->AddItem(tab);
    uiSegment->UpdateList();
}

void UIWordDetail::UpdateItem(WordItemInfoPtr info) {
    UIGameWinBase::UpdateItem(std::move(info));
    // `info` was moved away above, so the record is reached through `infoGuanka_`. Parsing
    // precedes the title, which thus shows what the parser leaves in the record.
    LevelParseWord::main().ParseItem(*infoGuanka_);
    textTitle->SetText(infoGuanka_->id + "  " + infoGuanka_->dbInfo.pinyin);
}

}  // namespace pintu
