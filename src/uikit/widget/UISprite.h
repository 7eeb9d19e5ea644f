#pragma once

#include "uikit/UIView.h"

namespace pintu {

/// A picture in the world, scaled to fill the view's rectangle, which is measured in world units.
class UISprite : public UIView {
public:
    static void Describe(Fields<UISprite>& fields);

    void UpdateImageByKey(const std::string& key) { UpdateImage(GetImageOfKey(key)); }
    void UpdateImage(const std::string& pic);
    void LayOut() override;

    /// Carries the SpriteRenderer.
    Handle<Object> objSp;
    bool isCache = true;

protected:
    void OnCreate() override;
};

}  // namespace pintu
