#pragma once

#include "uikit/UIView.h"

namespace pintu {

/// A view for setting up screenshots in the editor: it follows every change of the screen's size.
class UIEditroScreenShot : public UIView {
protected:
    void OnFrame() override;

private:
    Vector2 screenSize_{0};
};

}  // namespace pintu
