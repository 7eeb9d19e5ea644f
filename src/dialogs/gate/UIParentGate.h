#pragma once

#include "engine/core/Callback.h"
#include "uikit/UIScreen.h"
#include "uikit/widget/UIImage.h"
#include "uikit/widget/UIText.h"

namespace pintu {

/// A multiplication whose two-digit answer is typed on a pad of ten keys.
class UIParentGate : public UIScreen {
public:
    static void Describe(Fields<UIParentGate>& fields);

    void OnClickImageNum(const Object& key);
    void LayOut() override;

    Handle<Object> objContent;
    Handle<Object> objLogo;
    Handle<Object> objNum;
    /// Its children are the keys; each shows its digit on a child "Text".
    Handle<Object> objNumBoard;
    Handle<UIImage> imageLogo;
    Handle<UIImage> imageStatus;
    Handle<UIText> textMath;
    /// The boxes of the answer; like a key, each shows its digit on a child "Text".
    Handle<Object> imageResult0, imageResult1;
    Callback<bool> callbackClose;

protected:
    void OnCreate() override;

private:
    void ShowStatus(const char* pic);
    void OnResultOk();
    void OnResultFail();

    Handle<UIText> textResult0_, textResult1_;
    int resultValue_ = 0;
    bool hasFirstDigit_ = false;
    bool isPassed_ = false;
};

}  // namespace pintu
