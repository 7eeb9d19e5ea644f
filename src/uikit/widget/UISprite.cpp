/*
 * Shows a texture through a SpriteRenderer and stretches it to the view's frame. UpdateImage first
 * resizes the view to the content size, and LayOut then derives the scale from the ratio of frame
 * to content.
 */
#include "uikit/widget/UISprite.h"

#include "app/Common.h"
#include "app/TextureCache.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace pintu {

PINTU_COMPONENT(UISprite, UIView);

void UISprite::Describe(Fields<UISprite>& fields) {
    fields.Field("objSp", &UISprite::objSp).Field("isCache", &UISprite::isCache);
}

void UISprite::OnCreate() {
    UpdateImageByKey(keyImageForOrientation());
}

void UISprite::UpdateImage(const std::string& pic) {
    if (Common::isBlankString(pic)) return;
    texture = TextureCache::main().Load(pic, isCache);
    // A failed load has already cleared `texture`, so LayOut will leave the scale as it is.
    if (!texture) return;
    if (auto* renderer = objSp->GetComponent<SpriteRenderer>()) renderer->sprite = {texture};
    LOG_DEBUG("UISprite UpdateImage pic={} size={}", pic, ToString(texture->size()));
    ResizeKeepingCorners(GetContentSize());
    LayOut();
}

void UISprite::LayOut() {
    UIView::LayOut();
    if (!texture) return;
    const Vector2 scale = frame().size() / GetContentSize();
    // A frame 4 wide over content 2 wide gives 2. A zero ratio becomes 1, so that a frame without
    // extent does not make the picture vanish.
    objSp->SetLocalScale({scale.x == 0 ? 1 : scale.x, scale.y == 0 ? 1 : scale.y, objSp->localScale().z});
}

}  // namespace pintu
