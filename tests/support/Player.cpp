/*
 * Plays the app through touches alone. WinALevel tries to solve the board in front of it and
 * otherwise presses one button that leads nearer to a level, until a board is won or its patience
 * runs out. Pieces and buttons found by search are touched only where Reaches confirms that the
 * touch would hit them. A touch can close a screen, so objects are looked up again or held by
 * handles.
 */
#include "support/Player.h"

#include "dialogs/gate/UIParentGate.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "games/word/UIPintuBlockWord.h"
#include "support/Jigsaw.h"

namespace pintu {
namespace {

/// A point of the screen at which a finger gets this piece, though others may lie over most of it.
std::optional<Vector2> GripOn(const Draggable& piece) {
    constexpr int kSteps = 12;
    const auto* stroke = dynamic_cast<const UIPintuBlockWord*>(&piece);
    const Vector2 middle = piece.position() + (stroke ? stroke->ink().center() : Vector2(0));
    if (Player::Reaches(jigsaw::OnScreen(middle), piece.object())) return jigsaw::OnScreen(middle);
    for (int cell = 0; cell < kSteps * kSteps; ++cell) {
        // Tries the centres of a 12 by 12 grid over the piece: cell 0 lies at -0.458 of its size
        // from the middle, cell 143 at +0.458, both ways.
        const Vector2 share = (Vector2(cell % kSteps, cell / kSteps) + 0.5f) / float{kSteps} - 0.5f;
        const Vector2 point = jigsaw::OnScreen(middle + share * piece.worldSize());
        if (Player::Reaches(point, piece.object())) return point;
    }
    return std::nullopt;
}

}  // namespace

void Player::WinALevel() {
    constexpr int kPatience = 60;
    // A finger that is still held down would disturb the taps to come.
    driver_.Up();
    std::string trail;
    for (int step = 0; step < kPatience; ++step) {
        driver_.Wait(1);
        if (Solve()) return;
        trail += " " + StepTowardsALevel();
        driver_.engine().CancelQuit();
    }
    throw std::runtime_error("this way leads to no win:" + trail);
}

std::string Player::StepTowardsALevel() {
    const auto objects = Driver::ActiveObjects();
    const char* const answer = Driver::Find("UIPrivacy") ? "btnYes" : "btnNo";
    // The order is the priority: dialogs are answered first, then a level is sought, and going
    // back is the last resort. Names match by their beginning.
    for (const char* name : {answer, "btnYes", "btnAgain", "btnNext", "btnRevive", "btnRestart", "btnPlay",
                             "UIPlaceCellItem", "UIGuankaCellItem", "btnBack"}) {
        for (const Object* object : objects) {
            if (!object->name.starts_with(name) || !Reaches(Driver::CenterOf(*object), *object)) continue;
            driver_.Tap(*object);
            return name;
        }
    }
    driver_.Back();
    return "Back";
}

// The pointers are good only until the game runs on, so Solve turns them into handles before its
// first drag.
std::vector<Draggable*> Player::LoosePieces() {
    std::vector<Draggable*> pieces = Driver::FindAll<Draggable>();
    std::erase_if(pieces, [](const Draggable* piece) { return piece->IsItemLock() || !piece->enableTouch; });
    // Strokes go in the order of writing, and a pile of picture pieces from its top.
    if (Driver::Find<UIPintuBlockWord>()) {
        std::ranges::sort(pieces, {}, [](const Draggable* stroke) { return stroke->index; });
    } else {
        std::ranges::reverse(pieces);
    }
    return pieces;
}

bool Player::Place(const Draggable& piece) {
    const auto grip = GripOn(piece);
    // The finger travels as far as the piece has to, wherever it took hold: with the piece at 100,
    // its place at 220 and the grip at 110, it ends at 230. True means that the piece was gripped,
    // not that it locked.
    if (grip) driver_.Drag(*grip, *grip + jigsaw::OnScreen(piece.posNormal) - jigsaw::OnScreen(piece.position()), 1);
    return grip.has_value();
}

bool Player::Solve() {
    const Handle<JigsawBoard> board = Driver::Find<JigsawBoard>();
    const auto loose = LoosePieces();
    for (const Handle<Draggable>& piece : std::vector<Handle<Draggable>>(loose.begin(), loose.end())) {
        if (!piece || !Place(*piece)) return false;
    }
    // A board with nothing loose at the start is no win, so a finished one is not counted again.
    if (loose.empty() || !board || !std::ranges::all_of(board->listItem(), [](auto p) { return p->IsItemLock(); }))
        return false;
    driver_.Wait(1);
    return true;
}

bool Player::PassGate() {
    const Handle<UIParentGate> gate = Driver::Find<UIParentGate>();
    if (!gate) return false;
    const std::string sum = gate->textMath->text();
    // Reads the factors from the first and third characters: 7 and 8 make 56, typed as 5, then 6.
    // The gate may close between digits.
    for (const char digit : std::to_string((sum[0] - '0') * (sum[2] - '0'))) {
        if (!gate) break;
        const auto keys = gate->objNumBoard->children();
        driver_.Tap(**std::ranges::find(keys, digit, [](const Object* key) { return Driver::TextOf(*key)[0]; }));
    }
    driver_.Wait(0.6);
    return !gate;
}

bool Player::Reaches(Vector2 point, const Object& object) {
    const Vector2 screen = Screen::main().size();
    if (!Rect{0, 0, screen.x, screen.y}.Contains(point)) return false;
    // The hit test counts y from the bottom, the point from the top: at height 800, 50 becomes
    // 750. Hitting a child counts as well.
    const Object* hit = Input::main().HitTest({point.x, screen.y - point.y});
    return hit && hit->IsWithin(object);
}

}  // namespace pintu
