/*
 * Opens the game screen, restarts its level and keeps the game mode.
 */
#include "games/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "games/GameViewController.h"
#include "games/LevelManager.h"
#include "uikit/NaviViewController.h"

namespace pintu {

GameManager& GameManager::main() {
    return RunLocal<GameManager>();
}

void GameManager::GotoGame(UIViewController& fromController) {
    // Pushes what GameViewController::main() returns rather than building a controller here.
    if (fromController.naviController) fromController.naviController->Push(&GameViewController::main());
}

void GameManager::SetGameMode(int mode) {
    LOG_DEBUG("GameScene.gameBase.gameMode = {}", mode);
    gameMode_ = mode;
}

void GameManager::GotoPlayAgain() {
    // Does nothing when there is no game view to rebuild.
    if (UIGameBase* game = GameViewController::gameBase()) game->UpdateLevel(LevelManager::main().gameLevel());
}

}  // namespace pintu
