#include "games/pintu/UIGuankaCellItemPintu.h"

#include "app/TextureCache.h"
#include "engine/scene/Fields.h"
#include "uikit/widget/UIImage.h"

namespace pintu {

PINTU_COMPONENT(UIGuankaCellItemPintu, UICellItemBase);

void UIGuankaCellItemPintu::Describe(Fields<UIGuankaCellItemPintu>& fields) {
    fields.Field("imageBg", &UIGuankaCellItemPintu::imageBg);
}

void UIGuankaCellItemPintu::UpdateItem(const ItemInfoPtr& level) {
    // A reused cell must not keep showing another level when this one has no thumbnail.
    const TexturePtr thumbnail = TextureCache::main().Load(level->icon);
    imageBg->object().SetActive(thumbnail != nullptr);
    if (thumbnail) imageBg->UpdateImageTexture(thumbnail);
}

}  // namespace pintu
