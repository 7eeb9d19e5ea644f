#pragma once

#include "screens/lists/UIItemGrid.h"

namespace pintu {

/// The places, as a grid of pictures. None is ever locked.
class UIPlaceController : public UIItemGrid {
public:
    /// Makes the place current and opens its levels.
    void GotoNext(int idx);
    void OnClickBtnBack() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void Open(int idx) override { GotoNext(idx); }
};

}  // namespace pintu
