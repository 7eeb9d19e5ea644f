/*
 * Fills one tile with either a category's name or a downloaded picture. UpdateItem picks the kind
 * by tagValue, which the grid's prepare callback sets. Pictures arrive through OnPicture, whether
 * loaded, decoded from bytes or made from raw pixels, and a null one clears the tile.
 */
#include "screens/netimage/UINetImageCellItem.h"

#include <algorithm>

#include "app/Common.h"
#include "app/media/LoadTexture.h"
#include "dialogs/UIListScreen.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Fields.h"
#include "engine/time/Dispatcher.h"
#include "engine/time/Routine.h"

namespace pintu {

PINTU_COMPONENT(UINetImageCellItem, UICellItemBase);

void UINetImageCellItem::Describe(Fields<UINetImageCellItem>& fields) {
    fields.Field("imagePic", &UINetImageCellItem::imagePic)
        .Field("textTitle", &UINetImageCellItem::textTitle)
        .Field("objCard", &UINetImageCellItem::objCard)
        .Field("rawImagePic", &UINetImageCellItem::rawImagePic)
        .Field("viewLoading", &UINetImageCellItem::viewLoading);
}

void UINetImageCellItem::UpdateItem(const ImageItemInfo& info) {
    const bool isCategory = tagValue == TAG_IMAGE_SORT;
    imagePic->object().SetActive(isCategory);
    isCategory ? ShowCategory(info.title) : StartParsePic(info.pic);
}

void UINetImageCellItem::ShowCategory(const std::string& title) {
    imagePic->keyImage = UIListScreen::RowBackground(index);
    imagePic->UpdateImageByKey(imagePic->keyImage);
    textTitle->SetText(title);
}

void UINetImageCellItem::StartParsePic(const std::string& pic) {
    // A refresh with the picture already shown starts no new load; without a texture, as after a
    // failed load, the same address is tried again.
    if (rawImagePic->texture && picture_.url() == pic) return;
    // Cancelled first, so that a late answer for the previous address does not land on this tile.
    picture_.Cancel();
    OnPicture(nullptr);
    if (Common::isBlankString(pic)) return;

    LOG_DEBUG("StartParsePic pic={}", UrlForLog(pic));
    // A tile keeps no more pixels than it shows; the game fetches the whole picture from the cache.
    const int pixels = static_cast<int>(width * object().worldScale().x);
    // A tile 180 pixels wide asks for 256, one of 600 for 600, and one of 1500 for 1024.
    picture_.Load(pic, {*this, &UINetImageCellItem::OnPicture}, std::clamp(pixels, 256, 1024));
    objCard->SetActive(true);
    viewLoading->Show(!picture_.isReadFromCatch());
}

void UINetImageCellItem::ActionFinish(Bytes pixels, int w, int h) {
    Dispatcher::main().Post(
        *this, [this, pixels = std::move(pixels), w, h] { OnPicture(LoadTexture::LoadFromRGBData(pixels, w, h)); });
}

// The bytes are taken by value because they must outlive the wait for the next frame.
Task<> UINetImageCellItem::OnUpdateItemImageEnumerator(Bytes data) {
    co_await NextFrame();
    OnPicture(LoadTexture::LoadFromData(data));
}

void UINetImageCellItem::OnPicture(TexturePtr picture) {
    viewLoading->Show(false);
    objCard->SetActive(picture != nullptr);
    rawImagePic->object().SetActive(picture != nullptr);
    // Moved last, as the lines above still test the pointer.
    rawImagePic->texture = std::move(picture);
}

}  // namespace pintu
