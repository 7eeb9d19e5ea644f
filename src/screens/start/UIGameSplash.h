#pragma once

#include "uikit/widget/UIText.h"

namespace pintu {

/// The health advice, shown for two seconds.
class UIGameSplash : public UIView {
public:
    static void Describe(Fields<UIGameSplash>& fields);

    Handle<UIText> textTitle;
    Handle<UIText> textMsg0;
    Handle<UIText> textMsg1;
    Handle<UIText> textMsg2;
    Handle<UIText> textMsg3;

protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace pintu
