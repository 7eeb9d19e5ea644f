/*
 * Arranges a picture and a title inside the view's frame according to the type. A change of type
 * or title runs LayOut, which shows or hides the two children and then places them through
 * PlaceTitle and FitImage.
 */
#include "uikit/widget/UIImageText.h"

#include "app/AppString.h"
#include "app/Common.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(UIImageText, UIView);

void UIImageText::Describe(Fields<UIImageText>& fields) {
    fields.Field("imageBg", &UIImageText::imageBg)
        .Field("textTitle", &UIImageText::textTitle)
        .Enum("type", &UIImageText::type_, {"NONE", "IMAGE_TEXT", "IMAGE_UP_TEXT_DOWN", "IMAGE_ONLY", "TEXT_ONLY"});
}

void UIImageText::SetType(Type type) {
    type_ = type;
    LayOut();
}

void UIImageText::UpdateTitle(const std::string& title) {
    textTitle->SetText(title);
    LayOut();
}

void UIImageText::LayOut() {
    constexpr float kStripHeight = 100;
    UIView::LayOut();
    // With NONE both children are made active, and the switch below moves neither.
    textTitle->object().SetActive(type_ != Type::IMAGE_ONLY);
    imageBg->object().SetActive(type_ != Type::TEXT_ONLY);
    const Vector2 size = frame().size();
    switch (type_) {
        case Type::IMAGE_TEXT:
            PlaceTitle(size.y, 0);
            imageBg->rect().SetSize(size);
            imageBg->rect().anchoredPosition = Vector2(0);
            break;
        case Type::IMAGE_UP_TEXT_DOWN:
            // The title takes a strip of 100 units at the bottom and the picture the rest. In a
            // frame 300 high the title sits at y = -100, and the picture gets an area 200 high
            // centred at y = 50.
            PlaceTitle(kStripHeight, (kStripHeight - size.y) / 2);
            FitImage({size.x, size.y - kStripHeight}, kStripHeight / 2);
            break;
        case Type::IMAGE_ONLY:
            FitImage(size, 0);
            break;
        case Type::TEXT_ONLY:
            PlaceTitle(size.y, 0);
            break;
        case Type::NONE:
            break;
    }
}

// A blank title gets the frame's full width; otherwise the box is as wide as the measured text,
// which may exceed the frame.
void UIImageText::PlaceTitle(float height, float y) {
    const std::string& title = textTitle->text();
    const float width = Common::isBlankString(title)
                            ? frame().width
                            : Common::GetStringLength(title, AppString::STR_FONT_NAME, textTitle->fontSize());
    textTitle->rect().SetSize({width, height});
    textTitle->rect().anchoredPosition = {0, y};
}

void UIImageText::FitImage(Vector2 area, float y) {
    // The fit is made by scaling the object, not by resizing its rectangle. Without a texture
    // there is nothing to measure, and only the position is set.
    if (const TexturePtr& picture = imageBg->image->sprite.texture) {
        const float scale = Common::GetBestFitScale(picture->width(), picture->height(), area.x, area.y);
        imageBg->object().SetLocalScale({scale, scale, 1});
    }
    imageBg->rect().anchoredPosition = {0, y};
}

}  // namespace pintu
