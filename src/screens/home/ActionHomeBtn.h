#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace pintu {

/// Slides its button in from below the screen, and then lets it bob around its resting place.
class ActionHomeBtn : public Component {
public:
    static void Describe(Fields<ActionHomeBtn>& fields);

    void RunAction();
    void RunActionUpDown();

    /// The resting position. It may be changed while the button moves.
    Vector2 ptNormal{0};
    float timeAction = 0.3f;
    /// The slide-in has ended.
    bool isActionFinish = false;

private:
    /// Moves between two offsets from the resting position.
    void Move(Vector2 from, Vector2 to, float seconds, std::function<void()> then);
    void Bob(size_t leg);

    Tween move_;
};

}  // namespace pintu
