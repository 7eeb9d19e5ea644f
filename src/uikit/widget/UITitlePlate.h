#pragma once

#include "uikit/widget/UIText.h"

namespace pintu {

/// A plate that is as wide as the text on it, plus one font size.
class UITitlePlate : public UIView {
public:
    static void Describe(Fields<UITitlePlate>& fields);

    void SetText(std::string text);
    void LayOut() override;
    void UpdateLanguage() override;

    Handle<UIText> textTitle;
};

}  // namespace pintu
