/*
 * Gathers fixed values that other code reads by name; nothing here changes during a run.
 */
#pragma once

#include "engine/core/Math.h"

namespace pintu {

/// Coin amounts, and the paths of the app's fixed sounds, templates and pictures.
struct AppRes {
    static constexpr int GOLD_SHARE = 5;
    static constexpr int GOLD_COMMENT = 3;
    static constexpr int GOLD_INIT_VALUE = 10;

    // The sound paths carry no extension, which is also the form that AudioCache uses as its key.
    static constexpr const char* AUDIO_BG = "App/Audio/Bg";
    static constexpr const char* AUDIO_BTN_CLICK = "AppCommon/Audio/BtnClick";
    static constexpr const char* AUDIO_PINTU_BLOCK_FINISH = "Audio/PintuBlockFinish";
    static constexpr const char* AUDIO_SUCCESS_1 = "AppCommon/Audio/success-1";
    static constexpr const char* Audio_PopupOpen = "AppCommon/Audio/PopUp/PopupOpen";
    static constexpr const char* Audio_PopupClose = "AppCommon/Audio/PopUp/PopupClose";

    // AppCommon has a constant of the same name with another path, so the struct named at the call
    // decides which template is meant.
    static constexpr const char* PREFAB_SETTING = "AppCommon/Prefab/Setting/UISettingController";
    static constexpr const char* PREFAB_MOREAPP_CELL_ITEM = "AppCommon/Prefab/MoreApp/UIMoreAppCellItem";

    static constexpr const char* IMAGE_HOME_BG = "GameData/startup.jpg";
    static constexpr const char* IMAGE_GAME_BG = "App/UI/Bg/GameBg";

    // Channels are fractions of 1, so the 8-bit values are divided by 255: 136 becomes about 0.53.
    static constexpr Color colorTitle{248 / 255.f, 136 / 255.f, 22 / 255.f, 1};
    static inline const Vector4 borderUIViewAlertBgBoard{18};
    static inline const Vector4 borderUIViewAlertBgBtn{18};
    static inline const Vector4 borderCellSettingBg{18};
};

}  // namespace pintu
