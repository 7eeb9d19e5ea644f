/*
 * Makes Play callable under the handler name "Play" and, when called, starts each particle system
 * that the search from its object finds.
 */
#include "games/pintu/GameEndParticle.h"

#include "engine/scene/Fields.h"
#include "engine/ui/ParticleSystem.h"

namespace pintu {

PINTU_COMPONENT(GameEndParticle, Component);

void GameEndParticle::Describe(Fields<GameEndParticle>& fields) {
    fields.Handler("Play", &GameEndParticle::Play);
}

void GameEndParticle::Play() {
    for (ParticleSystem* system : object().GetComponentsInChildren<ParticleSystem>()) system->Play();
}

}  // namespace pintu
