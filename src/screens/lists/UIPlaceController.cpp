/*
 * Lists the places and leads from a tapped one to its levels. GotoNext records the choice in
 * LevelManager's placeLevel, which the level page reads when it is created, so that is set before
 * anything is pushed.
 */
#include "screens/lists/UIPlaceController.h"

#include "app/AppCommon.h"
#include "app/AppType.h"
#include "app/AudioPlay.h"
#include "app/Common.h"
#include "engine/scene/Fields.h"
#include "games/GameViewController.h"
#include "games/LevelManager.h"
#include "screens/lists/GuankaViewController.h"

namespace pintu {

namespace {

// The wanted height from which ShowItems works out the columns, not the final cell size.
int StartingCellHeight(const std::string& appType) {
    if (appType == AppType::PINTU || appType == AppType::FILLCOLOR || appType == AppType::PAINT) return 400;
    return appType == AppType::WORDCONNECT ? 360 : 512;
}

}  // namespace

PINTU_COMPONENT(UIPlaceController, UIItemGrid);

void UIPlaceController::OnCreate() {
    ShowItems(LevelManager::main().ParsePlaceList(),
              LoadFirstTemplate({AppCommon::PREFAB_PLACE_CELL_ITEM_APP, AppCommon::PREFAB_PLACE_CELL_ITEM_COMMON}),
              StartingCellHeight(Common::appType()));
}

void UIPlaceController::OnStart() {
    UIItemGrid::OnStart();
    OnUIDidFinish(1);
}

void UIPlaceController::OnClickBtnBack() {
    AudioPlay::main()->PlayBtnSound();
    UIItemGrid::OnClickBtnBack();
}

void UIPlaceController::GotoNext(int idx) {
    LevelManager::main().placeLevel = idx;
    AudioPlay::main()->PlayBtnSound();
    UIViewController* own = controller();
    if (!own || !own->naviController) return;

    // Stickers skip the level page, which would otherwise parse the levels, so they are parsed
    // here before the game opens.
    if (Common::appType() == AppType::STICKER) {
        LevelManager::main().ParseGuanka();
        return own->naviController->Push(&GameViewController::main());
    }
    // A toController set on this page replaces the level page; either way the next page learns
    // where it was opened from.
    UIViewController* next = own->toController ? own->toController.get() : &GuankaViewController::main();
    next->fromController = own;
    own->naviController->Push(next);
}

}  // namespace pintu
