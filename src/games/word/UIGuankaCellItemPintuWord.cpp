/*
 * Draws one cell of the level list from the level's `id` and the stored progress: a locked cell
 * shows only the lock, an open one its title over a background.
 */
#include "games/word/UIGuankaCellItemPintuWord.h"

#include "engine/scene/Fields.h"
#include "games/LevelManager.h"
#include "uikit/widget/UIImage.h"
#include "uikit/widget/UIText.h"

namespace pintu {

PINTU_COMPONENT(UIGuankaCellItemPintuWord, UICellItemBase);

void UIGuankaCellItemPintuWord::Describe(Fields<UIGuankaCellItemPintuWord>& fields) {
    fields.Field("textTitle", &UIGuankaCellItemPintuWord::textTitle)
        .Field("imageBg", &UIGuankaCellItemPintuWord::imageBg)
        .Field("imageWord", &UIGuankaCellItemPintuWord::imageWord);
}

void UIGuankaCellItemPintuWord::UpdateItem(const ItemInfoPtr& level) {
    textTitle->SetText(level->id);
    textTitle->object().SetActive(!IsLock());
    // Levels up to the last finished one count as done: with 4 finished, cells 0 to 4 get the
    // first image and cell 5 the second. A locked cell gets an image too, but the next line hides
    // it.
    imageBg->UpdateImageByKey(index <= LevelManager::main().gameLevelFinish() ? "guanka_item_unlock"
                                                                              : "guanka_item_next");
    imageBg->object().SetActive(!IsLock());
    imageWord->object().SetActive(IsLock());
}

bool UIGuankaCellItemPintuWord::IsLock() const {
    return LevelManager::main().IsLevelLocked(index);
}

}  // namespace pintu
