#pragma once

#include <string>

namespace pintu {

/// Constants that many screens share.
struct AppCommon {
    static constexpr const char* PREFAB_UICELLBASE = "Prefab/TableView/UICellBase";
    static constexpr const char* PREFAB_GUANKA_CELL_ITEM_COMMON = "Prefab/Guanka/UIGuankaCellItem";
    static constexpr const char* PREFAB_GUANKA_CELL_ITEM_APP = "App/Prefab/Guanka/UIGuankaCellItem";
    static constexpr const char* PREFAB_GUANKA_CELL_ITEM_APPCommon = "AppCommon/Prefab/Guanka/UIGuankaCellItem";
    static constexpr const char* PREFAB_MOREAPP_CELL_ITEM = "Prefab/MoreApp/UIMoreAppCellItem";
    static constexpr const char* PREFAB_PLACE_CELL_ITEM_COMMON = "Prefab/Place/UIPlaceCellItem";
    static constexpr const char* PREFAB_PLACE_CELL_ITEM_APP = "AppCommon/Prefab/Place/UIPlaceCellItem";
    static constexpr const char* PREFAB_SETTING = "Prefab/Setting/UISettingController";

    /// Stands for a value in a language text.
    static constexpr const char* STR_LANGUAGE_REPLACE = "xxx";
    static constexpr int NO_APPVERSION_UPDATE_DAYS = 3;

    /// The days between two review prompts; the screenshot tool raises it.
    static int& USER_COMMENT_DAY_STEP();
    /// The screen's width as a fraction of the design's.
    static float scaleBase();
    /// Blank when no ad-configuration service is set.
    static std::string urlAdConfig();
};

}  // namespace pintu
