/*
 * Shows a button's background, icon and title according to its type, and fits its size to the
 * content. On creation the keys go down to the parts, then the type hides what is not used, then
 * the layout measures the rest. Later text changes lay the button out again.
 */
#include "uikit/widget/UIButton.h"

#include "engine/scene/Fields.h"
#include "uikit/AppSceneUtil.h"

namespace pintu {

namespace {

void HandDown(const std::string& key, UIImage& image) {
    // An empty key leaves the part with the picture and key it already has.
    if (key.empty()) return;
    // The key is stored as well as shown, so that UpdateSwitch can return to it when the button is
    // selected again.
    image.keyImage = key;
    image.UpdateImageByKey(key);
}

}  // namespace

PINTU_COMPONENT(UIButton, UIView);

void UIButton::Describe(Fields<UIButton>& fields) {
    fields.Field("imageBg", &UIButton::imageBg)
        .Field("imageIcon", &UIButton::imageIcon)
        .Field("textTitle", &UIButton::textTitle)
        .Field("keyIcon", &UIButton::keyIcon_)
        .Field("isFitImageSize", &UIButton::isFitImageSize)
        .Enum("type", &UIButton::type_,
              {"IMAGE", "IMAGE_TEXT", "IMAGE_ICON", "IMAGE_SWITCH", "IMAGE_ICON_SWITCH", "TEXT"});
}

void UIButton::OnCreate() {
    HandDown(keyImage, *imageBg);
    HandDown(keyIcon_, *imageIcon);
    if (!keyText_.empty()) textTitle->SetKeyText(keyText_);
    // The type is applied before the layout, since a hidden title must not decide the width.
    SetType(type_);
    LayOut();
}

void UIButton::SetType(Type type) {
    type_ = type;
    imageBg->object().SetActive(type != Type::TEXT);
    imageIcon->object().SetActive(type == Type::IMAGE_ICON || type == Type::IMAGE_ICON_SWITCH);
    textTitle->object().SetActive(type == Type::IMAGE_TEXT || type == Type::TEXT);
}

void UIButton::SetKeyText(const std::string& key) {
    textTitle->SetKeyText(key);
    LayOut();
}

void UIButton::SetText(std::string text) {
    textTitle->SetText(std::move(text));
    LayOut();
}

void UIButton::SetScale(float scale) {
    for (Object* part : {&imageBg->object(), &imageIcon->object(), &textTitle->object()}) {
        part->SetLocalScale({scale, scale, 1});
    }
}

void UIButton::UpdateSwitch(bool isSel) {
    isSwicthSelect = isSel;
    for (UIImage* part : {imageBg.get(), imageIcon.get()}) {
        part->UpdateImageByKey(isSel ? part->keyImage : part->keyImage2);
    }
}

void UIButton::LayOut() {
    UIView::LayOut();
    if (type_ == Type::IMAGE_TEXT || type_ == Type::TEXT) FitTitle();
    const TexturePtr& picture = imageBg->image->sprite.texture;
    // Only a plain IMAGE button takes the picture's size; the other types keep theirs, or follow
    // the title.
    if (type_ == Type::IMAGE && isFitImageSize && picture) ResizeKeepingCorners(picture->size());
}

void UIButton::FitTitle() {
    if (!textTitle->isFitFontWidth) return;
    // The title is laid out first, because its width is read just below.
    textTitle->LayOut();
    const Vector2 before = frame().size();
    // The height stays: a title 180 wide turns a 120 by 60 button into 180 by 60. The next pass
    // finds 180 again and asks for no further layout.
    ResizeKeepingCorners({textTitle->width, before.y});
    // Only a change concerns the neighbours; asking on every pass would lay the scene out again and again.
    if (frame().size() != before) AppSceneUtil::main().isNeedLayout = true;
}

}  // namespace pintu
