#pragma once

#include "engine/ui/Text.h"
#include "uikit/UIView.h"

namespace pintu {

/// A label that takes its text and colour from keys, follows the language, and can fit its width to its text.
class UIText : public UIView {
public:
    static void Describe(Fields<UIText>& fields);

    void SetKeyText(const std::string& key);
    const std::string& text() const { return title->text; }
    void SetText(std::string text);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    Color color() const { return title->color; }
    void SetColor(Color color) { title->color = color; }
    /// Shows the key's text without keeping the key.
    void UpdateTextByKey(const std::string& key) { SetText(GetTextOfKey(key)); }
    void UpdateColorByKey(const std::string& key) { SetColor(GetColorOfKey(key)); }

    void LayOut() override;
    void UpdateLanguage() override;

    Handle<Text> title;
    bool isFitFontWidth = false;
    /// Added to the text's width when fitting.
    float offsetW = 0;
    /// The width last fitted.
    float width = 0;

protected:
    void OnCreate() override;

private:
    int fontSize_ = 64;
};

}  // namespace pintu
