#pragma once

#include <optional>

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

private:
    /// Where the template puts the plate, before it moves aside.
    std::optional<float> homeX_;
};

}  // namespace pintu
