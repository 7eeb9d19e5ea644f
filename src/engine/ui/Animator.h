#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace pintu {

/// Plays named key-frame animations of scale and alpha that its template declares. "Open" plays at the start.
class Animator : public Component {
public:
    /// Keys are evenly spaced; a property without keys is left alone.
    struct State {
        float seconds = 0.25f;
        Ease ease = Ease::OutQuad;
        std::vector<float> scale;
        std::vector<float> alpha;
    };
    using States = std::map<std::string, State, std::less<>>;

    static void Describe(Fields<Animator>& fields);

    /// Replaces whatever plays; does nothing for a name that the template does not declare.
    void Play(std::string_view state);
    bool isPlaying() const { return playing_.isRunning(); }

    States states;
    /// The states' scales are taken of this, so that an object drawn smaller than it is laid out keeps that size.
    float restScale = 1;

protected:
    void OnStart() override;

private:
    void Show(const State& state, float progress);

    Tween playing_;
};

}  // namespace pintu
