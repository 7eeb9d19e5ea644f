#pragma once

#include "screens/home/UIHomeButtons.h"
#include "uikit/layout/LayOutGrid.h"

namespace pintu {

/// Music, sound, settings, more apps and share: a column in portrait and a row in landscape.
class UIHomeSideBar : public UIHomeButtons {
public:
    static void Describe(Fields<UIHomeSideBar>& fields);

    void LayOut() override;

    Handle<UIButton> btnMore;
    Handle<UIButton> btnShare;
    Handle<LayOutGrid> layoutBtnSide;

protected:
    void OnCreate() override;
};

}  // namespace pintu
