/*
 * Checks the screen's size on its frame step and, when it differs from the stored one, has the
 * app's scene resize before laying itself out.
 */
#include "tooling/store/UIEditroScreenShot.h"

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "uikit/AppSceneBase.h"

namespace pintu {

PINTU_COMPONENT(UIEditroScreenShot, UIView);

void UIEditroScreenShot::OnFrame() {
    if (std::exchange(screenSize_, Screen::main().size()) == Screen::main().size()) return;
    LOG_DEBUG("UIEditroScreenShot isScreenDidChange");
    AppSceneBase::main()->OnResize();
    LayOut();
}

}  // namespace pintu
