#pragma once

#include "uikit/popup/UIViewPop.h"
#include "uikit/widget/UIButton.h"

namespace pintu {

/// A question with a Yes and perhaps a No button, on a square board.
class UIViewAlert : public UIViewPop {
public:
    /// Gets the alert, whose `keyName` tells which one it was, and whether the answer was Yes.
    using Finished = Callback<UIViewAlert&, bool>;

    static void Describe(Fields<UIViewAlert>& fields);

    void LayOut() override;
    void SetText(const std::string& title, const std::string& msg, const std::string& yes, const std::string& no);
    void ShowBtnNo(bool isShow);
    void OnClickBtnYes() { Answer(true); }
    void OnClickBtnNo() { Answer(false); }
    /// Both take the alert away without an answer.
    void Remove() { Close(); }
    void Hide() { Close(); }
    /// Back answers No where `isBackNo` is set, and is swallowed elsewhere.
    void OnBack() override;

    Handle<Object> objContent;
    Handle<UIText> textTitle;
    Handle<UIText> textMsg;
    Handle<UIButton> btnYes;
    Handle<UIButton> btnNo;
    std::string keyName;
    Finished callback;
    bool isBackNo = false;

private:
    void Answer(bool isYes);
};

}  // namespace pintu
