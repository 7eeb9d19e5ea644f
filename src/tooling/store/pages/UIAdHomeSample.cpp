/*
 * Shows the app's name over a packaged background.
 */
#include "tooling/store/pages/UIAdHomeSample.h"

#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(UIAdHomeSample, UIShotBase);

void UIAdHomeSample::Describe(Fields<UIAdHomeSample>& fields) {
    fields.Field("textTitle", &UIAdHomeSample::textTitle);
}

void UIAdHomeSample::OnCreate() {
    ShowPackagedBackground("GameData/screenshot/AdBg");
}

void UIAdHomeSample::OnStart() {
    UIShotBase::OnStart();
    // The name depends on isHd, which is sure to be set only by the time the page starts, so it is
    // not filled in during OnCreate.
    UpdateLanguage();
    LayOut();
    OnUIDidFinish(1);
}

void UIAdHomeSample::UpdateLanguage() {
    UIShotBase::UpdateLanguage();
    textTitle->SetText(GetAppNameOfTarget());
}

}  // namespace pintu
