#include "uikit/widget/UITitlePlate.h"

#include "app/AppString.h"
#include "app/Common.h"
#include "engine/scene/Fields.h"
#include "uikit/widget/TitleRoom.h"

namespace pintu {
namespace {

/// The least room between the plate and a button beside it.
constexpr float kGap = 16;

}  // namespace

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
    const float width = size + Common::GetStringLength(textTitle->text(), AppString::STR_FONT_NAME, size);
    // In a narrow window the plate leaves Back free: it moves aside first, and then it gives up width.
    if (!homeX_) homeX_ = rect().anchoredPosition.x;
    rect().anchoredPosition.x = *homeX_;
    const TitleRoom room = TitleRoom::Beside(object(), width, kGap);
    rect().SetSize({room.width, rect().height()});
    rect().anchoredPosition.x += room.shift;
    UIView::LayOut();
}

void UITitlePlate::UpdateLanguage() {
    UIView::UpdateLanguage();
    LayOut();
}

}  // namespace pintu
