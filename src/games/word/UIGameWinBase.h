#pragma once

#include "games/word/WordItemInfo.h"
#include "uikit/popup/UIViewPop.h"
#include "uikit/widget/UISegment.h"
#include "uikit/widget/UIText.h"
#include "uikit/widget/UITextView.h"

namespace pintu {

/// The base of the popups about one character. Each takes a fixed share of the canvas.
class UIGameWinBase : public UIViewPop {
public:
    static void Describe(Fields<UIGameWinBase>& fields);

    /// Callers hand the record over as the popup opens, before it starts.
    virtual void UpdateItem(WordItemInfoPtr info);
    void LayOut() override;
    /// Shows the text that the tab stands for.
    void SegmentDidClick(UISegment& seg, SegmentItem& item);

    Handle<UIText> textTitle;
    /// Only a template with tabs has it.
    Handle<UITextView> textView;

protected:
    /// One for each long text of the dictionary; a tab's `id` is the key of its title.
    static std::vector<ItemInfo> Tabs();
    void UpdateText(const ItemInfo& tab);
    /// Of the canvas's width and of its height.
    virtual float CanvasShare() const { return 0.9f; }
    /// The shorter side, in canvas units, below which the popup is drawn smaller rather than squeezed.
    virtual float LeastSide() const { return 860; }

    WordItemInfoPtr infoGuanka_ = std::make_shared<WordItemInfo>();
};

}  // namespace pintu
