/*
 * Fills one row of the progress list from a level record. UpdateItem sets the picture, the texts
 * and the status colours afresh on each call, so a reused cell keeps nothing of the level it
 * showed before.
 */
#include "screens/learn/UILearnProgressCellItem.h"

#include "app/Common.h"
#include "app/TextureCache.h"
#include "app/media/TextureUtil.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "games/GameBase.h"
#include "games/GameRes.h"
#include "games/LanguageManager.h"

namespace pintu {

PINTU_COMPONENT(UILearnProgressCellItem, UICellItemBase);

void UILearnProgressCellItem::Describe(Fields<UILearnProgressCellItem>& fields) {
    fields.Field("imageBg", &UILearnProgressCellItem::imageBg)
        .Field("imageIcon", &UILearnProgressCellItem::imageIcon)
        .Field("imageDone", &UILearnProgressCellItem::imageDone)
        .Field("textTitle", &UILearnProgressCellItem::textTitle)
        .Field("textDetail", &UILearnProgressCellItem::textDetail);
}

// The colour reaches the shader as _ColorShape, and the filtered result is returned as the new
// picture.
TexturePtr UILearnProgressCellItem::GetIconFillColor(const TexturePtr& tex, Color color) {
    Material fill("Custom/ShapeColor");
    fill.SetColor("_ColorShape", color);
    return TextureUtil::Filter(tex, fill);
}

// The level is dereferenced at once, so it must not be null.
void UILearnProgressCellItem::UpdateItem(const ItemInfoPtr& level) {
    LOG_DEBUG("UpdateInfo info.pic={} info.id={}", level->pic, level->id);
    // The thumbnail, where there is one: the full pictures of a whole list would stay in the cache for good.
    const TexturePtr picture = TextureCache::main().Load(level->icon.empty() ? level->pic : level->icon);
    imageIcon->UpdateImageTexture(picture);
    // A level whose picture did not load hides the icon, and the next one that has a picture shows
    // it again.
    imageIcon->object().SetActive(picture != nullptr);
    LOG_DEBUG("UpdateIcon color=({}, {}, {}, {})", imageIcon->image->color.r, imageIcon->image->color.g,
              imageIcon->image->color.b, imageIcon->image->color.a);

    const LanguageManager& names = LanguageManager::main();
    textTitle->SetText(Common::appKeyName() == GameRes::GAME_Word ? level->id : names.LanguageOfGameItem(*level));
    textDetail->SetText(names.StringOfGameStatusItem(*level));

    const int status = GameBase::GetGameItemStatus(*level);
    // Any status other than finished or begun falls through to the cream card with soft ink; a
    // begun level differs from it only in its orange detail text.
    const bool isFinished = status == GameBase::GAME_STATUS_FINISH, isBegun = status == GameBase::GAME_STATUS_PLAY;
    imageDone->object().SetActive(isFinished);
    imageBg->UpdateImageByKey(isFinished ? "CardGreen" : "CardCream");
    textDetail->UpdateColorByKey(isFinished ? "GreenDark" : isBegun ? "OrangeDark" : "InkSoft");
}

}  // namespace pintu
