#pragma once

#include "engine/core/Math.h"

namespace pintu {

/// Coin amounts, and the paths of the app's fixed sounds, templates and pictures.
struct AppRes {
    static constexpr int GOLD_SHARE = 5;
    static constexpr int GOLD_GUANKA = 3;
    static constexpr int GOLD_COMMENT = 3;
    static constexpr int GOLD_INIT_VALUE = 10;
    static constexpr int GOLD_GUANKA_STEP = 4;

    static constexpr const char* AUDIO_BG = "App/Audio/Bg";
    static constexpr const char* AUDIO_BTN_CLICK = "AppCommon/Audio/BtnClick";
    static constexpr const char* AUDIO_PINTU_BLOCK_FINISH = "Audio/PintuBlockFinish";
    static constexpr const char* AUDIO_WORD_OK = "AppCommon/Audio/word_ok";
    static constexpr const char* AUDIO_WORD_FAIL = "AppCommon/Audio/word-failed";
    static constexpr const char* AUDIO_SELECT = "AppCommon/Audio/select";
    static constexpr const char* AUDIO_SUCCESS_1 = "AppCommon/Audio/success-1";
    static constexpr const char* AUDIO_SUCCESS_2 = "AppCommon/Audio/success-2";
    static constexpr const char* Audio_PopupOpen = "AppCommon/Audio/PopUp/PopupOpen";
    static constexpr const char* Audio_PopupClose = "AppCommon/Audio/PopUp/PopupClose";
    static constexpr const char* AUDIO_LETTER_DRAG_1 = "AppCommon/Audio/letter-drag-1";
    static constexpr const char* AUDIO_LETTER_DRAG_2 = "AppCommon/Audio/letter-drag-2";
    static constexpr const char* AUDIO_LETTER_DRAG_3 = "AppCommon/Audio/letter-drag-3";
    static constexpr const char* AUDIO_LETTER_DRAG_4 = "AppCommon/Audio/letter-drag-4";

    static constexpr const char* PREFAB_GUANKA_CELL_ITEM = "AppCommon/Prefab/Guanka/UIGuankaCellItem";
    static constexpr const char* PREFAB_CmdItem = "AppCommon/Prefab/CmdItem/UICmdItem";
    static constexpr const char* PREFAB_SETTING = "AppCommon/Prefab/Setting/UISettingController";
    static constexpr const char* PREFAB_MOREAPP_CELL_ITEM = "AppCommon/Prefab/MoreApp/UIMoreAppCellItem";

    static constexpr const char* IMAGE_BtnSoundOn = "AppCommon/UI/Home/BtnSoundOn";
    static constexpr const char* IMAGE_BtnSoundOff = "AppCommon/UI/Home/BtnSoundOff";
    static constexpr const char* IMAGE_BtnMusicBgOn = "App/UI/Common/Button/BtnBg";
    static constexpr const char* IMAGE_BtnSoundBgOn = "App/UI/Common/Button/BtnBg";
    static constexpr const char* IMAGE_BtnMusicBgOff = "App/UI/Common/Button/BtnBgGrey";
    static constexpr const char* IMAGE_BtnSoundBgOff = "App/UI/Common/Button/BtnBgGrey";
    static constexpr const char* IMAGE_BtnMusicIconOn = "App/UI/Common/Button/BtnIconMusic";
    static constexpr const char* IMAGE_BtnMusicIconOff = "App/UI/Common/Button/BtnIconMusic";
    static constexpr const char* IMAGE_BtnSoundIconOn = "App/UI/Common/Button/BtnIconSound";
    static constexpr const char* IMAGE_BtnSoundIconOff = "App/UI/Common/Button/BtnIconSound";
    static constexpr const char* IMAGE_UIVIEWALERT_BG_BOARD = "AppCommon/UI/Setting/SettingCellBgBlue";
    static constexpr const char* IMAGE_CELL_BG_BLUE = "AppCommon/UI/Setting/SettingCellBgBlue";
    static constexpr const char* IMAGE_UIVIEWALERT_BG_BTN = "AppCommon/UI/Setting/SettingCellBgOringe";
    static constexpr const char* IMAGE_CELL_BG_ORINGE = "AppCommon/UI/Setting/SettingCellBgOringe";
    static constexpr const char* IMAGE_CELL_BG_YELLOW = "AppCommon/UI/Setting/SettingCellBgYellow";
    static constexpr const char* IMAGE_HOME_BG = "GameData/startup.jpg";
    static constexpr const char* IMAGE_GUANKA_ITEM_DOT0 = "AppCommon/UI/Guanka/dot0";
    static constexpr const char* IMAGE_GUANKA_ITEM_DOT1 = "AppCommon/UI/Guanka/dot1";
    static constexpr const char* IMAGE_GUANKA_CELL_BG = "AppCommon/UI/Guanka/guanka_cell_bg";
    static constexpr const char* IMAGE_GUANKA_CELL_BG_LOCK = "AppCommon/UI/Guanka/guanka_cell_bg_lock";
    static constexpr const char* IMAGE_COMMON_BG = "App/UI/Guanka/GuankaBg";
    static constexpr const char* IMAGE_CMDITEM_BG = "AppCommon/UI/Game/CmdItem/CmdItemBg";
    static constexpr const char* IMAGE_MOREAPP_BG = "App/UI/Bg/SettingBg";
    static constexpr const char* IMAGE_SETTING_BG = "App/UI/Bg/SettingBg";
    static constexpr const char* IMAGE_GAME_BG = "App/UI/Bg/GameBg";
    static constexpr const char* IMAGE_PLACE_BG = "App/UI/Bg/PlaceBg";
    static constexpr const char* IMAGE_GUANKA_BG = "App/UI/Bg/GuankaBg";
    static constexpr const char* IMAGE_LEARN_BG = "App/UI/Bg/LearnBg";
    static constexpr const char* IMAGE_GUANKA_CELL_ITEM_BG_UNLOCK = "App/UI/Guanka/guanka_item_unlock";
    static constexpr const char* IMAGE_GUANKA_CELL_ITEM_BG_LOCK = "App/UI/Guanka/guanka_item_lock";
    static constexpr const char* IMAGE_GUANKA_CELL_ITEM_BG_PLAY = "App/UI/Guanka/guanka_item_playing";

    static constexpr Color colorTitle{248 / 255.f, 136 / 255.f, 22 / 255.f, 1};
    static inline const Vector4 borderUIViewAlertBgBoard{18};
    static inline const Vector4 borderUIViewAlertBgBtn{18};
    static inline const Vector4 borderCellSettingBg{18};
};

}  // namespace pintu
