#pragma once

#include "screens/home/UIHomeButtons.h"

namespace pintu {

/// A row of the home buttons along the top. In a kids app its Share stands behind the parent gate.
class UIHomeTopBar : public UIHomeButtons {
public:
    static void Describe(Fields<UIHomeTopBar>& fields);

    void OnClickBtnShare() override;

    Handle<UIButton> btnMore;
    Handle<UIButton> btnShare;

protected:
    void OnCreate() override;
};

}  // namespace pintu
