#pragma once

#include "tooling/store/pages/UIShotBase.h"
#include "uikit/widget/UIText.h"

namespace pintu {

/// The plain promotion banner: the app's name over a background.
class UIAdHomeSample : public UIShotBase {
public:
    static void Describe(Fields<UIAdHomeSample>& fields);

    void UpdateLanguage() override;

    Handle<UIText> textTitle;

protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace pintu
