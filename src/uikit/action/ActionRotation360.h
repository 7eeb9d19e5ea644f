#pragma once

#include "uikit/action/ActionBase.h"

namespace pintu {

/// Turns its object once around in the plane of the screen.
class ActionRotation360 : public ActionBase {
protected:
    void InitAction() override;
    void UpdateAction() override;
};

}  // namespace pintu
