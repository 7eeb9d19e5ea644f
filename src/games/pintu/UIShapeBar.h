#pragma once

#include "games/pintu/UIShapeBarItem.h"

namespace pintu {

/// The tab shapes of the shape list, as a row of square cells that scrolls sideways.
class UIShapeBar : public UIView {
public:
    static void Describe(Fields<UIShapeBar>& fields);

    void AddItem(const std::string& pic);

    Handle<Object> objScrollView;
    Handle<Object> objScrollViewContent;
    Callback<UIShapeBarItem&> callBackDidClick;

protected:
    void OnStart() override;
};

}  // namespace pintu
