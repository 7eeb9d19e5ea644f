/*
 * Plays a looping sequence of pictures on a raw image. OnCreate makes the action and fills in its
 * pictures, so it has to run before RunAction.
 */
#include "uikit/widget/UIViewLoading.h"

#include "engine/scene/Fields.h"
#include "uikit/action/ActionImage.h"

namespace pintu {

PINTU_COMPONENT(UIViewLoading, UIView);

void UIViewLoading::Describe(Fields<UIViewLoading>& fields) {
    fields.Field("imageLoading", &UIViewLoading::imageLoading);
}

void UIViewLoading::OnCreate() {
    constexpr int kFrames = 68;
    acImage = &imageLoading->object().AddComponent<ActionImage>();
    acImage->duration = 3;
    acImage->isLoop = true;
    // The numbers run from 0 to 67, without leading zeros.
    for (int i = 0; i < kFrames; ++i) acImage->AddPic("UI/UIKit/UIViewLoading/loading_animate" + std::to_string(i));
}

void UIViewLoading::RunAction() {
    acImage->Run();
}

}  // namespace pintu
