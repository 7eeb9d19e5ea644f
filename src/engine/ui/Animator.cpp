/*
 * Turns states read from a template into running tweens of scale and alpha. `Play` looks a state
 * up by name, ends the tween in hand, and starts one that calls `Show` with its progress; `Show`
 * samples the keys and writes to the object.
 */
#include "engine/ui/Animator.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace pintu {
namespace {

/// An ease that overshoots carries on along the last stretch.
float Sample(const std::vector<float>& keys, float progress) {
    // A single key has no stretch to blend along, and would give the clamp below an upper bound of
    // -1. Callers make sure that there is at least one key.
    if (keys.size() == 1) return keys[0];
    const int stretches = static_cast<int>(keys.size()) - 1;
    // With keys 0, 1, 0.5 and progress 0.75, 1.5 stretches are done: index 1, halfway from 1 to
    // 0.5, so 0.75. The clamp keeps progress 1 on the last stretch.
    const int index = std::clamp(static_cast<int>(progress * stretches), 0, stretches - 1);
    return std::lerp(keys[index], keys[index + 1], progress * stretches - index);
}

}  // namespace

static void ReadField(const FieldValue& value, Animator::States& states) {
    if (!value.json().isObject()) throw TemplateError("must give states by name");
    for (const auto& [name, settings] : value.json().members()) {
        Animator::State& state = states[name] = {};
        for (const auto& [key, json] : settings.members()) {
            const FieldValue setting(nullptr, nullptr, key, json, 0);
            if (key == "seconds") {
                ReadField(setting, state.seconds);
            } else if (key == "scale" || key == "alpha") {
                ReadField(setting, key == "scale" ? state.scale : state.alpha);
            } else if (key == "ease") {
                state.ease = static_cast<Ease>(
                    setting.IndexAmong({"Linear", "InQuad", "OutQuad", "InOutQuad", "OutCubic", "OutBack"}));
            } else {
                throw TemplateError("has the unknown key " + key + " in the state " + name);
            }
        }
    }
}

PINTU_COMPONENT(Animator, Component);

void Animator::Describe(Fields<Animator>& fields) {
    fields.Field("states", &Animator::states);
}

void Animator::OnStart() {
    // A state that was played before the start goes on instead of giving way to "Open".
    if (!playing_.isRunning()) Play("Open");
}

void Animator::Play(std::string_view state) {
    const auto found = states.find(state);
    if (found == states.end()) return;
    const State& keys = found->second;
    playing_.Kill();
    Show(keys, 0);
    // The lambda holds its own copy of the state, so later changes to `states` do not reach a
    // running tween.
    playing_ = Tween::Run(*this, keys.seconds, keys.ease, [this, keys](float progress) { Show(keys, progress); });
}

void Animator::Show(const State& state, float progress) {
    if (!state.scale.empty()) object().SetLocalScale({Vector2(restScale * Sample(state.scale, progress)), 1});
    if (!state.alpha.empty()) {
        object().GetOrAddComponent<CanvasGroup>().alpha = std::clamp(Sample(state.alpha, progress), 0.f, 1.f);
    }
}

}  // namespace pintu
