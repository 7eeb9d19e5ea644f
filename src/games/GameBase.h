#pragma once

#include "app/ItemInfo.h"
#include "engine/core/Callback.h"
#include "uikit/UIView.h"

namespace pintu {

/// The base of the game boards in the world area. It keeps each level's stored status.
class GameBase : public UIView {
public:
    static constexpr char KEY_GAME_STATUS_ITEM[] = "KEY_GAME_STATUS_ITEM_";
    static constexpr int GAME_STATUS_UN_START = 0;
    static constexpr int GAME_STATUS_PLAY = 1;
    static constexpr int GAME_STATUS_FINISH = 2;

    static int GetGameItemStatus(const ItemInfo& info);
    static void SetGameItemStatus(const ItemInfo& info, int status);

    void OnGameWin();
    void OnGameFail();

    /// The level being played; none for a picture that is no level, which then stores no status.
    ItemInfoPtr infoGuankaItem;
    Callback<> onGameDidWin, onGameDidFail;
};

}  // namespace pintu
