#pragma once

#include "games/word/UIGameWinBase.h"
#include "uikit/widget/UISegment.h"

namespace pintu {

/// The long texts of a character, one in each tab: meanings, words, antonyms and synonyms.
class UIWordDetail : public UIGameWinBase {
public:
    static void Describe(Fields<UIWordDetail>& fields);

    void UpdateItem(WordItemInfoPtr info) override;
    void OnClickBtnClose() { Close(); }
    /// The popup only closes, so Back does what its close button does.
    void OnBack() override { Close(); }

    Handle<UISegment> uiSegment;

protected:
    void OnCreate() override;
    void OnStart() override;
    /// The five tabs need this width.
    float LeastSide() const override { return 1030; }

private:
    void UpdateSegment();
};

}  // namespace pintu
