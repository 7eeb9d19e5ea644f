/*
 * Chooses the controller for a page: special targets go by name whatever the page, the others by
 * page number. The controllers are shared instances, so each call may set up one that an earlier
 * call returned.
 */
#include "tooling/store/ScreenShotConfig.h"

#include "games/GameViewController.h"
#include "games/LevelManager.h"
#include "screens/home/HomeViewController.h"
#include "screens/lists/GuankaViewController.h"
#include "tooling/store/pages/ShotPageControllers.h"

namespace pintu {
namespace {

/// The first pages show these levels; the level list and the home screen follow.
constexpr int kLevels[] = {2, 4, 8};

}  // namespace

UIViewController& ScreenShotConfig::GetPage(const ScreenShotInfo& target, int page) {
    LevelManager::main().ParseGuanka();
    if (target.name == ScreenShotInfo::kIcon) return IconViewController::main().For(target);
    if (target.name == ScreenShotInfo::kAdHome) return AdHomeViewController::main().For(target);
    if (target.isCopyRight()) return CopyRightViewController::main().For(target);
    // With three levels, pages 0 to 2 give levels 2, 4 and 8, page 3 the level list and later
    // pages the home screen; a negative page counts as page 0.
    if (page > std::ssize(kLevels)) return HomeViewController::main();
    if (page == std::ssize(kLevels)) return GuankaViewController::main();
    LevelManager::main().SetGameLevel(kLevels[std::max(page, 0)]);
    return GameViewController::main();
}

}  // namespace pintu
