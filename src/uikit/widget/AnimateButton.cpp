/*
 * Answers a click with sound and animation at once, and with `onClick` after a delay.
 * `blockInput_` ties the two together: a click sets it, and the delayed action or the longer timer
 * clears it.
 */
#include "uikit/widget/AnimateButton.h"

#include "app/AudioPlay.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/Animator.h"

namespace pintu {

PINTU_COMPONENT(AnimateButton, Component);

void AnimateButton::Describe(Fields<AnimateButton>& fields) {
    fields.Field("onClick", &AnimateButton::onClick)
        .Field("interactable", &AnimateButton::interactable)
        .Field("isPlaySound", &AnimateButton::isPlaySound);
}

void AnimateButton::OnPointerClick(const PointerEvent& event) {
    constexpr double kBlockSeconds = 0.5;
    LOG_DEBUG("AnimateButton OnPointerClick blockInput={}", blockInput_);
    // Refused clicks return before the block is set, so they do not hold up a valid one.
    if (event.button != PointerEvent::Button::Primary || !interactable) {
        LOG_DEBUG("AnimateButton OnPointerClick fail");
        return;
    }
    if (std::exchange(blockInput_, true)) return;
    Press();
    CallAfter(*this, kBlockSeconds, [this] { blockInput_ = false; });
}

void AnimateButton::Press() {
    constexpr double kPressSeconds = 0.2;
    if (!isActiveAndEnabled()) {
        LOG_DEBUG("AnimateButton Press IsActive false");
        return;
    }
    // Sound and animation are both optional; without either, the action below still follows.
    if (isPlaySound && AudioPlay::main()) AudioPlay::main()->PlayBtnSound();
    if (auto* animator = object().GetComponent<Animator>()) animator->Play("Pressed");
    CallAfter(*this, kPressSeconds, [this] {
        // The block is lifted before the handlers run, since they may destroy the button.
        blockInput_ = false;
        onClick();
    });
}

}  // namespace pintu
