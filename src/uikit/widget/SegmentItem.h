#pragma once

#include "app/ItemInfo.h"
#include "engine/core/Callback.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "uikit/UIView.h"

namespace pintu {

/// One tab of a UISegment.
class SegmentItem : public UIView {
public:
    static void Describe(Fields<SegmentItem>& fields);

    void UpdateInfo(const ItemInfo& info);
    void SetSelect(bool isSel);
    void ShowImageBg(bool isShow) { imageSel->object().SetActive(isShow); }
    void OnClick() { callbackClick(*this); }

    /// The plate behind the title; it is faint while the tab is not selected.
    Handle<Image> imageSel;
    Handle<Text> textTitle;
    Color colorSel{1, 0, 0, 1};
    Color colorUnSel = Color::White();
    ItemInfo infoItem;
    Callback<SegmentItem&> callbackClick;
};

}  // namespace pintu
