#pragma once

#include "screens/home/UIHomeButtons.h"

namespace pintu {

/// A row of the home buttons along the top.
class UIHomeTopBar : public UIHomeButtons {
public:
    static void Describe(Fields<UIHomeTopBar>& fields);

    Handle<UIButton> btnMore;
    Handle<UIButton> btnShare;

protected:
    void OnCreate() override;
};

}  // namespace pintu
