#pragma once

#include "engine/scene/Component.h"

namespace pintu {

/// The confetti of a won game: the particle systems below its object.
class GameEndParticle : public Component {
public:
    static void Describe(Fields<GameEndParticle>& fields);

    void Play();
};

}  // namespace pintu
