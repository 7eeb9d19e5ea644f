#pragma once

#include "games/word/WordItemInfo.h"
#include "uikit/popup/UIViewPop.h"
#include "uikit/widget/UIText.h"

namespace pintu {

/// The base of the popups about one character. Each takes a fixed share of the canvas.
class UIGameWinBase : public UIViewPop {
public:
    static void Describe(Fields<UIGameWinBase>& fields);

    /// Callers hand the record over as the popup opens, before it starts.
    virtual void UpdateItem(WordItemInfoPtr info);
    void LayOut() override;

    Handle<UIText> textTitle;

protected:
    /// Of the canvas's width and of its height.
    virtual float CanvasShare() const { return 0.9f; }

    WordItemInfoPtr infoGuanka_ = std::make_shared<WordItemInfo>();
};

}  // namespace pintu
