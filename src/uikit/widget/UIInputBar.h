#pragma once

#include "engine/ui/InputField.h"
#include "uikit/UIView.h"

namespace pintu {

/// A line to type in, with a placeholder that follows the language.
class UIInputBar : public UIView {
public:
    static void Describe(Fields<UIInputBar>& fields);

    // The setters of the texts and their sizes lay the bar out again; the colours change no size.

    const std::string& text() const { return inputField->text(); }
    void SetText(std::string text);
    int fontSize() const { return inputField->textComponent->fontSize; }
    void SetFontSize(int size);
    Color color() const { return inputField->textComponent->color; }
    void SetColor(Color color) { inputField->textComponent->color = color; }

    const std::string& textPlaceHold() const { return titlePlaceHold->text; }
    void SetTextPlaceHold(std::string text);
    int fontSizePlaceHold() const { return titlePlaceHold->fontSize; }
    void SetFontSizePlaceHold(int size);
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
