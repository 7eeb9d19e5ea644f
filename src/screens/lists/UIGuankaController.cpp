/*
 * Parses the levels of the current place, shows them as a grid and opens the one tapped. The place
 * comes from LevelManager's placeLevel, which has to be set before this view is created.
 */
#include "screens/lists/UIGuankaController.h"

#include "app/AppCommon.h"
#include "app/AppType.h"
#include "app/Common.h"
#include "engine/scene/Fields.h"
#include "games/GameLevelParse.h"
#include "games/GameManager.h"
#include "games/LevelManager.h"
#include "uikit/ScreenController.h"

namespace pintu {

namespace {

// The prefab's own height wins if it is above zero; otherwise the app type decides, with 192 for
// types not named here. A null prefab is allowed.
int StartingCellHeight(const PrefabPtr& cellItemPrefab) {
    const auto* cell = cellItemPrefab ? cellItemPrefab->root().GetComponent<UICellItemBase>() : nullptr;
    if (cell && cell->GetCellHeight() > 0) return cell->GetCellHeight();
    for (const char* type : {AppType::PINTU, AppType::FILLCOLOR, AppType::PAINT, AppType::XIEHANZI}) {
        if (Common::appType() == type) return 400;
    }
    return 192;
}

}  // namespace

PINTU_COMPONENT(UIGuankaController, UIItemGrid);

void UIGuankaController::OnCreate() {
    LevelManager& levels = LevelManager::main();
    LOG_DEBUG("LevelManager.main.placeTotal={} idx={}", levels.placeTotal(), levels.placeLevel);
    if (const ItemInfoPtr place = levels.GetPlaceItemInfo(levels.placeLevel)) textTitle->SetKeyText(place->title);

    // Parsing comes before listGuanka() is read below, so that the grid gets the levels of this
    // place.
    levels.ParseGuanka();
    const PrefabPtr cell =
        LoadFirstTemplate({AppCommon::PREFAB_GUANKA_CELL_ITEM_APP, AppCommon::PREFAB_GUANKA_CELL_ITEM_APPCommon,
                           AppCommon::PREFAB_GUANKA_CELL_ITEM_COMMON});
    ShowItems(GameLevelParse::main().listGuanka(), cell, StartingCellHeight(cell));
}

void UIGuankaController::OnStart() {
    UIItemGrid::OnStart();
    OnUIDidFinish();
}

void UIGuankaController::GotoGame(int idx) {
    // The level becomes current even if there is no navigation controller to go on with. Where a
    // toController is set, it is pushed instead of starting the game.
    LevelManager::main().SetGameLevel(idx);
    UIViewController* own = controller();
    if (!own || !own->naviController) return;
    if (own->toController) return own->naviController->Push(own->toController);
    GameManager::main().GotoGame(*own);
}

}  // namespace pintu
