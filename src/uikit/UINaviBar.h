#pragma once

#include "engine/core/Callback.h"
#include "uikit/widget/UIButton.h"

namespace pintu {

/// The bar of a navigation stack: a title and a back button.
class UINaviBar : public UIView {
public:
    static void Describe(Fields<UINaviBar>& fields);

    void UpdateTitle(const std::string& title);
    void ShowTitle(bool isShow) { textTitle->object().SetActive(isShow); }
    void HideBtnBack(bool isHide) { btnBack->object().SetActive(!isHide); }
    void OnClickBtnBack() { callbackBackClick(*this); }

    Handle<UIImage> imageBg;
    Handle<UIText> textTitle;
    Handle<UIButton> btnBack;
    Callback<UINaviBar&> callbackBackClick;

protected:
    void OnStart() override {}
};

}  // namespace pintu
