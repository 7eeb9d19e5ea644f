/*
 * Stores each level's status under its id and passes wins and losses on to callbacks.
 */
#include "games/GameBase.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Preferences.h"

namespace pintu {

PINTU_COMPONENT(GameBase, UIView);

int GameBase::GetGameItemStatus(const ItemInfo& info) {
    // Level "12" is kept under "KEY_GAME_STATUS_ITEM_12", so changing an id or the prefix loses
    // touch with the stored status.
    return Preferences::main().GetIntWithin(KEY_GAME_STATUS_ITEM + info.id, GAME_STATUS_UN_START, GAME_STATUS_FINISH,
                                            GAME_STATUS_UN_START);
}

void GameBase::SetGameItemStatus(const ItemInfo& info, int status) {
    Preferences::main().SetInt(KEY_GAME_STATUS_ITEM + info.id, status);
}

void GameBase::OnGameWin() {
    onGameDidWin();
}

void GameBase::OnGameFail() {
    LOG_DEBUG("OnGameFail");
    onGameDidFail();
}

}  // namespace pintu
