#pragma once

#include "uikit/widget/UIImage.h"
#include "uikit/widget/UIText.h"

namespace pintu {

/// A picture and a title: one over the other, one above the other, or either alone.
class UIImageText : public UIView {
public:
    enum class Type { NONE, IMAGE_TEXT, IMAGE_UP_TEXT_DOWN, IMAGE_ONLY, TEXT_ONLY };

    static void Describe(Fields<UIImageText>& fields);

    Type type() const { return type_; }
    void SetType(Type type);
    void UpdateTitle(const std::string& title);
    void UpdateImageByKey(const std::string& key) { imageBg->UpdateImageByKey(key); }
    void LayOut() override;

    Handle<UIImage> imageBg;
    Handle<UIText> textTitle;

protected:
    void OnStart() override { LayOut(); }

private:
    void PlaceTitle(float height, float y);
    void FitImage(Vector2 area, float y);

    Type type_ = Type::NONE;
};

}  // namespace pintu
