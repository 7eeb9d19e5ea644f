/*
 * Builds a row of tabs from a prefab and keeps one selected. AddItem puts each tab to the right of
 * the last and widens the row, copying the look into the tab, so InitValue has to come first. A
 * tapped tab comes back through SegmentItemDidClick, which selects it and then tells
 * callbackClick.
 */
#include "uikit/widget/UISegment.h"

#include "app/AppString.h"
#include "app/Common.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(UISegment, UIView);

void UISegment::Describe(Fields<UISegment>& fields) {
    fields.Field("objContent", &UISegment::objContent)
        .Field("segmentItem", &UISegment::segmentItem)
        .Field("colorSel", &UISegment::colorSel)
        .Field("colorUnSel", &UISegment::colorUnSel)
        .Field("itemFontSize", &UISegment::itemFontSize)
        .Field("itemPadding", &UISegment::itemPadding);
}

void UISegment::InitValue(int fontSize, Color sel, Color unsel) {
    itemFontSize = fontSize;
    colorSel = sel;
    colorUnSel = unsel;
}

void UISegment::AddItem(const ItemInfo& info) {
    SegmentItem& item = segmentItem->Instantiate<SegmentItem>(objContent);
    item.callbackClick = {*this, &UISegment::SegmentItemDidClick};
    // Taken before the tab joins the list, so the first tab gets 0 and the index equals the
    // position that GetItem looks up.
    item.index = GetCount();
    item.colorSel = colorSel;
    item.colorUnSel = colorUnSel;
    item.textTitle->fontSize = itemFontSize;
    item.UpdateInfo(info);
    listItem_.emplace_back(&item);

    UiRect& row = *objContent->rect();
    const float width = Common::GetStringLength(info.title, AppString::STR_FONT_NAME, itemFontSize) + 2 * itemPadding;
    item.rect().SetSize({width, row.height()});
    // This is the tab's centre: after tabs that fill 100 units, one 60 wide sits at 130, and the
    // total becomes 160.
    item.rect().anchoredPosition = {totalWidth_ + width / 2, 0};
    totalWidth_ += width;
    row.SetSize({totalWidth_, row.height()});
}

void UISegment::Select(int idx, bool isClick) {
    indexSelect = idx;
    for (const auto& item : listItem_) item->SetSelect(item->index == idx);
    // An index out of range deselects every tab and reports nothing.
    if (SegmentItem* item = GetItem(idx); item && isClick) item->OnClick();
}

void UISegment::SegmentItemDidClick(SegmentItem& item) {
    // Passing true would click the tab again, and that click would lead back here.
    Select(item.index, false);
    callbackClick(*this, item);
}

SegmentItem* UISegment::GetItem(int idx) const {
    return idx >= 0 && idx < GetCount() ? listItem_[idx].get() : nullptr;
}

void UISegment::ShowItemImageBg(bool isShow) {
    for (const auto& item : listItem_) item->ShowImageBg(isShow);
}

}  // namespace pintu
