/*
 * Animates a button by offsets from ptNormal: one slide-in, then an endless bob in which each leg
 * starts the next.
 */
#include "screens/home/ActionHomeBtn.h"

#include <array>

#include "engine/scene/Fields.h"
#include "uikit/AppSceneBase.h"

namespace pintu {

PINTU_COMPONENT(ActionHomeBtn, Component);

void ActionHomeBtn::Describe(Fields<ActionHomeBtn>& fields) {
    fields.Field("ptNormal", &ActionHomeBtn::ptNormal);
}

void ActionHomeBtn::RunAction() {
    isActionFinish = false;
    // With a canvas 2000 high and a button 200 high, y starts at -1000 - 200 = -1200.
    rect().anchoredPosition = {0, -AppSceneBase::main()->sizeCanvas.y / 2 - rect().height()};
    Move(rect().anchoredPosition - ptNormal, Vector2(0), timeAction, [this] {
        isActionFinish = true;
        RunActionUpDown();
    });
}

void ActionHomeBtn::RunActionUpDown() {
    Bob(0);
}

void ActionHomeBtn::Bob(size_t leg) {
    // At height 200 the offsets run 0, 20, 0, -20 and round again.
    static constexpr std::array kStops{0.f, 1.f, 0.f, -1.f};
    const size_t next = (leg + 1) % kStops.size();
    const Vector2 swing(0, rect().height() / 10);
    Move(swing * kStops[leg], swing * kStops[next], 4 * timeAction, [this, next] { Bob(next); });
}

void ActionHomeBtn::Move(Vector2 from, Vector2 to, float seconds, std::function<void()> then) {
    // Ends the running move, so that two do not set the position in turn.
    move_.Kill();
    const auto step = [this, from, to](float progress) {
        // ptNormal is read at every step, so a change takes effect mid-move.
        rect().anchoredPosition = ptNormal + glm::mix(from, to, progress);
    };
    move_ = Tween::Run(*this, seconds, Ease::OutQuad, step, std::move(then));
}

}  // namespace pintu
