/*
 * Fills a segment's tab and shows its selection by title colour and plate opacity.
 */
#include "uikit/widget/SegmentItem.h"

#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(SegmentItem, UIView);

void SegmentItem::Describe(Fields<SegmentItem>& fields) {
    fields.Field("imageSel", &SegmentItem::imageSel)
        .Field("textTitle", &SegmentItem::textTitle)
        .Handler("OnClick", &SegmentItem::OnClick);
}

void SegmentItem::UpdateInfo(const ItemInfo& info) {
    infoItem = info;
    textTitle->text = info.title;
    SetSelect(false);
}

void SegmentItem::SetSelect(bool isSel) {
    textTitle->color = isSel ? colorSel : colorUnSel;
    // Changes only the alpha, so the plate keeps its own tint: opaque when selected, 0.35
    // otherwise.
    imageSel->color.a = isSel ? 1 : 0.35f;
}

}  // namespace pintu
