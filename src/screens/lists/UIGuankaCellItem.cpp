/*
 * Draws a level cell from its index and the player's progress alone; the level record itself is
 * not read.
 */
#include "screens/lists/UIGuankaCellItem.h"

#include "engine/scene/Fields.h"
#include "games/LevelManager.h"

namespace pintu {

PINTU_COMPONENT(UIGuankaCellItem, UICellItemBase);

void UIGuankaCellItem::Describe(Fields<UIGuankaCellItem>& fields) {
    fields.Field("textTitle", &UIGuankaCellItem::textTitle).Field("imageBg", &UIGuankaCellItem::imageBg);
}

bool UIGuankaCellItem::IsLock() const {
    return LevelManager::main().IsLevelLocked(index);
}

void UIGuankaCellItem::UpdateItem(const ItemInfoPtr&) {
    // The index counts from zero: with 2 as the last finished level, cells 0 to 2 show the numbers
    // 1 to 3, and cell 3 shows no number.
    const bool isFinished = index <= LevelManager::main().gameLevelFinish();
    textTitle->SetText(std::to_string(index + 1));
    textTitle->SetFontSize(static_cast<int>(height / 2));
    textTitle->object().SetActive(isFinished);
    imageBg->UpdateImageByKey(isFinished ? "guanka_item_unlock"
                              : IsLock() ? "guanka_item_lock"
                                         : "guanka_item_playing");
}

}  // namespace pintu
