#pragma once

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "games/LevelManager.h"
#include "games/word/GamePintuWord.h"
#include "games/word/UIPintuBlockWord.h"
#include "support/Jigsaw.h"

/// Ways to reach and play a stroke jigsaw, for tests and benchmarks.
namespace pintu::strokes {

inline void Open(Driver& game, int place, int level) {
    LevelManager::main().GetGuankaListOfPlace(place);
    LevelManager::main().SetGameLevel(level);
    jigsaw::Open(game);
    game.Wait(0.5);
}

inline GamePintuWord& Board() {
    return *Driver::Get("GamePintu").GetComponent<GamePintuWord>();
}

inline UIPintuBlockWord& Block(int stroke) {
    return static_cast<UIPintuBlockWord&>(*Board().listItem().at(stroke));
}

/// A point of the screen on the stroke's ink at which a finger gets this stroke; none when it is wholly covered.
inline std::optional<Vector2> Grip(int stroke) {
    const UIPintuBlockWord& block = Block(stroke);
    // From the stroke file, by the mapping of the SVG templates, so that it does not rest on the game's own picking.
    const auto& line = static_cast<WordItemInfo&>(*Board().infoGuankaItem).pointInfo->listMedian[stroke];
    for (size_t i = 1; i < line.size(); ++i) {
        const Vector2 local = ((line[i - 1] + line[i]) / 2.f - Vector2(512, 388)) * (8 / 9.f) / kPixelsPerUnit;
        const Vector3 world = TransformPoint(block.object().localToWorld(), {local, 0});
        if (Input::main().HitTest(Camera::First()->WorldToScreenPoint(world)) == &block.object()) {
            return Driver::PointOfWorld(world);
        }
    }
    return std::nullopt;
}

/// Drags the stroke by its ink, so that its block comes to that point of the board.
inline void DragTo(Driver& game, int stroke, Vector2 point) {
    const Vector2 grip = Grip(stroke).value();
    game.Drag(grip, grip + jigsaw::OnScreen(point) - jigsaw::OnScreen(Block(stroke).position()), 2);
}

inline void Place(Driver& game, int stroke) {
    DragTo(game, stroke, Block(stroke).posNormal);
}

/// Places the remaining strokes in their order, and waits for the popup.
inline void Solve(Driver& game) {
    for (int stroke = Board().indexPlay(); stroke < Board().GetCount(); ++stroke) Place(game, stroke);
    game.Wait(0.5);
}

}  // namespace pintu::strokes
