#pragma once

#include "uikit/widget/UIImage.h"
#include "uikit/widget/UIText.h"

namespace pintu {

/// The face of a button: a background with an icon or a title. The Button on the same object takes the taps.
/// A template may give the keys here: `keyImage` goes to the background, `keyIcon` to the icon, `keyText` to the title.
class UIButton : public UIView {
public:
    enum class Type { IMAGE, IMAGE_TEXT, IMAGE_ICON, IMAGE_SWITCH, IMAGE_ICON_SWITCH, TEXT };

    static void Describe(Fields<UIButton>& fields);

    Type type() const { return type_; }
    void SetType(Type type);
    const std::string& keyText() const { return textTitle->keyText(); }
    void SetKeyText(const std::string& key);
    const std::string& text() const { return textTitle->text(); }
    void SetText(std::string text);
    /// Scales the background, the icon and the title.
    void SetScale(float scale);
    /// The background and the icon show their `keyImage` when selected, else their `keyImage2`.
    void UpdateSwitch(bool isSel);
    void LayOut() override;

    Handle<UIImage> imageBg;
    Handle<UIImage> imageIcon;
    Handle<UIText> textTitle;
    bool isSwicthSelect = false;
    /// A centre-anchored IMAGE button takes its picture's size.
    bool isFitImageSize = true;

protected:
    void OnCreate() override;

private:
    void FitTitle();

    Type type_ = Type::IMAGE;
    std::string keyIcon_;
};

}  // namespace pintu
