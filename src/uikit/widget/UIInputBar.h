#pragma once

#include "engine/ui/InputField.h"
#include "uikit/UIView.h"

namespace pintu {

/// A line to type in, with a placeholder that follows the language.
class UIInputBar : public UIView {
public:
    static void Describe(Fields<UIInputBar>& fields);

    const std::string& text() const { return inputField->text(); }
    void SetText(std::string text) { inputField->SetText(std::move(text)); }
    int fontSize() const { return inputField->textComponent->fontSize; }
    void SetFontSize(int size) { inputField->textComponent->fontSize = size; }
    Color color() const { return inputField->textComponent->color; }
    void SetColor(Color color) { inputField->textComponent->color = color; }

    const std::string& textPlaceHold() const { return titlePlaceHold->text; }
    void SetTextPlaceHold(std::string text) { titlePlaceHold->text = std::move(text); }
    int fontSizePlaceHold() const { return titlePlaceHold->fontSize; }
    void SetFontSizePlaceHold(int size) { titlePlaceHold->fontSize = size; }
    Color colorPlaceHold() const { return titlePlaceHold->color; }
    void SetColorPlaceHold(Color color) { titlePlaceHold->color = color; }

    void UpdateLanguage() override;
    void OnInputFieldValueChanged();
    void OnInputFieldEnd();

    Handle<InputField> inputField;
    Handle<Text> titlePlaceHold;
    std::string keyTextPlaceHold;
    std::string keyColorPlaceHold;
    Callback<UIInputBar&> callbackValueChanged;
    Callback<UIInputBar&> callbackEnd;

protected:
    void OnCreate() override;
};

}  // namespace pintu
