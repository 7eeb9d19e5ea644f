/*
 * Runs the base view's start, then asks for the delayed ready report.
 */
#include "uikit/SampleViewController.h"

#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(UISample, UIView);

void UISample::OnStart() {
    UIView::OnStart();
    OnUIDidFinish();
}

}  // namespace pintu
