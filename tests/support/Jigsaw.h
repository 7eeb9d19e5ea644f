#pragma once

#include "engine/core/RunLocal.h"
#include "engine/storage/Preferences.h"
#include "games/GameViewController.h"
#include "games/pintu/GamePintu.h"
#include "games/pintu/UIPintuBlock.h"
#include "support/Driver.h"
#include "uikit/AppSceneBase.h"
#include "uikit/NaviViewController.h"

/// Ways to reach and play a picture jigsaw, for tests and benchmarks.
namespace pintu::jigsaw {

/// Opens the game screen over an empty page, in a run that has no screen of its own.
inline void Open(Driver& game) {
    auto& stack = RunLocal<NaviViewController>();
    if (!stack.objController) {
        AppSceneBase::main()->SetRootViewController(stack);
        stack.Push(&RunLocal<UIViewController>());
    }
    stack.Push(&GameViewController::main());
    game.Wait(0.5);
}

inline GamePintu& Board() {
    return *Driver::Get("GamePintu").GetComponent<GamePintu>();
}

inline UIPintuBlock& Piece(int row, int col) {
    return static_cast<UIPintuBlock&>(*Board().listItem().at(row * Board().col + col));
}

inline Vector2 OnScreen(Vector2 boardPoint) {
    return Driver::PointOfWorld({boardPoint, 0});
}

/// A rectangle of the board, in pixels from the screen's top left.
inline Rect OnScreen(const Rect& board) {
    const Vector2 a = OnScreen(board.min()), b = OnScreen(board.max());
    return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

/// The loose piece that is drawn last, so that nothing hides it; none when all are locked.
inline UIPintuBlock* TopLoosePiece() {
    UIPintuBlock* piece = Driver::Find<UIPintuBlock>();
    return piece && !piece->IsItemLock() ? piece : nullptr;
}

/// The places' levels and the levels' status, as stored.
inline Preferences::Values StoredProgress() {
    Preferences::Values progress = Preferences::main().values();
    std::erase_if(progress, [](const auto& stored) {
        return !stored.first.starts_with("KEY_GAME_LEVEL_PLACE") &&
               !stored.first.starts_with(GameBase::KEY_GAME_STATUS_ITEM);
    });
    return progress;
}

/// Drags the piece by its middle onto its place.
inline void Place(Driver& game, const UIPintuBlock& piece) {
    game.Drag(OnScreen(piece.position()), OnScreen(piece.posNormal), 2);
}

/// Places that many pieces, or all that are left.
inline void Solve(Driver& game, int count = 144) {
    for (; count > 0 && TopLoosePiece(); --count) Place(game, *TopLoosePiece());
}

}  // namespace pintu::jigsaw
