#include "uikit/widget/UITitlePlate.h"

#include "app/AppString.h"
#include "app/Common.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(UITitlePlate, UIView);

void UITitlePlate::Describe(Fields<UITitlePlate>& fields) {
    fields.Field("textTitle", &UITitlePlate::textTitle);
}

void UITitlePlate::SetText(std::string text) {
    textTitle->SetText(std::move(text));
    LayOut();
}

void UITitlePlate::LayOut() {
    const float size = textTitle->fontSize();
    rect().SetSize(
        {size + Common::GetStringLength(textTitle->text(), AppString::STR_FONT_NAME, size), rect().height()});
    UIView::LayOut();
}

void UITitlePlate::UpdateLanguage() {
    UIView::UpdateLanguage();
    LayOut();
}

}  // namespace pintu
