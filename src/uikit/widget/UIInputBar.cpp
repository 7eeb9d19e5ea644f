/*
 * Ties a text input and its placeholder to the view's keyed texts and colours, and passes the
 * input's events on to two callbacks. The two event methods are registered by name in Describe,
 * and they hand over the bar itself, so that a listener can read text() from it.
 */
#include "uikit/widget/UIInputBar.h"

#include "app/Common.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(UIInputBar, UIView);

void UIInputBar::Describe(Fields<UIInputBar>& fields) {
    fields.Field("inputField", &UIInputBar::inputField)
        .Field("titlePlaceHold", &UIInputBar::titlePlaceHold)
        .Field("keyTextPlaceHold", &UIInputBar::keyTextPlaceHold)
        .Field("keyColorPlaceHold", &UIInputBar::keyColorPlaceHold)
        .Handler("OnInputFieldValueChanged", &UIInputBar::OnInputFieldValueChanged)
        .Handler("OnInputFieldEnd", &UIInputBar::OnInputFieldEnd);
}

void UIInputBar::OnCreate() {
    UpdateLanguage();
    LOG_DEBUG("keyColor={}", keyColor);
    SetColor(GetKeyColor(color()));
    // The placeholder keeps its own colour unless a key is set for it.
    if (!Common::isBlankString(keyColorPlaceHold)) SetColorPlaceHold(GetColorOfKey(keyColorPlaceHold));
}

void UIInputBar::SetText(std::string text) {
    inputField->SetText(std::move(text));
    LayOut();
}

void UIInputBar::SetFontSize(int size) {
    inputField->textComponent->fontSize = size;
    LayOut();
}

void UIInputBar::SetTextPlaceHold(std::string text) {
    titlePlaceHold->text = std::move(text);
    LayOut();
}

void UIInputBar::SetFontSizePlaceHold(int size) {
    titlePlaceHold->fontSize = size;
    LayOut();
}

void UIInputBar::UpdateLanguage() {
    UIView::UpdateLanguage();
    // A blank key leaves the present text alone, so what the user typed survives this call. With a
    // key set, the key's text replaces it.
    if (!Common::isBlankString(keyText_)) SetText(GetKeyText());
    if (!Common::isBlankString(keyTextPlaceHold)) SetTextPlaceHold(GetTextOfKey(keyTextPlaceHold));
    LayOut();
}

void UIInputBar::OnInputFieldValueChanged() {
    LOG_DEBUG("OnInputFieldValueChanged text={}", text());
    callbackValueChanged(*this);
}

void UIInputBar::OnInputFieldEnd() {
    LOG_DEBUG("OnInputFieldEnd text={}", text());
    callbackEnd(*this);
}

}  // namespace pintu
