#pragma once

#include "uikit/popup/UIViewPop.h"
#include "uikit/widget/UITextView.h"

namespace pintu {

/// A board with one of the privacy texts, to be accepted or declined. Declining quits the app; Back does nothing.
class UIPrivacyNotice : public UIViewPop {
public:
    static void Describe(Fields<UIPrivacyNotice>& fields);

    virtual void OnClickBtnYes() = 0;
    void OnClickBtnNo();
    void LayOut() override;

    Handle<Object> objContent;
    Handle<UITextView> textView;

protected:
    void ShowText(const std::string& fileName);
};

}  // namespace pintu
