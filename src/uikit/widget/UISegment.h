#pragma once

#include <vector>

#include "engine/scene/Prefab.h"
#include "uikit/widget/SegmentItem.h"

namespace pintu {

/// A strip of text tabs, one of them selected, that scrolls when they do not fit.
class UISegment : public UIView {
public:
    static void Describe(Fields<UISegment>& fields);

    /// The look of the tabs that are added from now on.
    void InitValue(int fontSize, Color sel, Color unsel);
    void AddItem(const ItemInfo& info);
    /// Selects the first tab and reports it.
    void UpdateList() { Select(0, true); }
    /// With `isClick` it is reported as a tap would be.
    void Select(int idx, bool isClick);
    SegmentItem* GetItem(int idx) const;
    int GetCount() const { return static_cast<int>(listItem_.size()); }
    void ShowItemImageBg(bool isShow);

    /// The row that holds the tabs.
    Handle<Object> objContent;
    PrefabPtr segmentItem;
    int indexSelect = 0;
    Color colorSel{1, 0, 0, 1};
    Color colorUnSel = Color::White();
    int itemFontSize = 24;
    /// Room on either side of a tab's title.
    float itemPadding = 0;
    Callback<UISegment&, SegmentItem&> callbackClick;

private:
    void SegmentItemDidClick(SegmentItem& item);

    std::vector<Handle<SegmentItem>> listItem_;
    float totalWidth_ = 0;
};

}  // namespace pintu
