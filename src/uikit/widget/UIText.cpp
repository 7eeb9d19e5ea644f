/*
 * Shows a label whose text comes from a key or is set directly. The setters of text and font size
 * end in LayOut, which measures the text and refits the view's width when isFitFontWidth is set.
 */
#include "uikit/widget/UIText.h"

#include "app/AppString.h"
#include "app/Common.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(UIText, UIView);

void UIText::Describe(Fields<UIText>& fields) {
    fields.Field("title", &UIText::title)
        .Field("isFitFontWidth", &UIText::isFitFontWidth)
        .Field("offsetW", &UIText::offsetW)
        .Field("fontSize", &UIText::fontSize_);
}

void UIText::OnCreate() {
    LOG_DEBUG("keyColor={}", keyColor);
    title->color = GetKeyColor(title->color);
    // LayOut measures with fontSize_, so the label has to be drawn at the same size.
    title->fontSize = fontSize_;
    UpdateLanguage();
}

void UIText::SetKeyText(const std::string& key) {
    keyText_ = key;
    // A blank key is stored as well, but the text on show stays.
    if (!Common::isBlankString(key)) title->text = GetKeyText();
    LayOut();
}

void UIText::SetText(std::string text) {
    title->text = std::move(text);
    LayOut();
}

void UIText::SetFontSize(int size) {
    title->fontSize = fontSize_ = size;
    LayOut();
}

void UIText::LayOut() {
    UIView::LayOut();
    if (!isFitFontWidth) return;
    width = offsetW + Common::GetStringLength(text(), AppString::STR_FONT_NAME, fontSize_);
    ResizeKeepingCorners({width, frame().height});
}

void UIText::UpdateLanguage() {
    UIView::UpdateLanguage();
    // A label whose key yields no text keeps what it shows.
    if (std::string translated = GetKeyText(); !Common::isBlankString(translated)) title->text = std::move(translated);
    LayOut();
}

}  // namespace pintu
