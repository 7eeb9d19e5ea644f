#pragma once

#include "engine/render/Texture.h"

namespace pintu {

class GameEndParticle;
class UIViewAlert;

/// Dresses the alert of a won jigsaw, which hides the board: the finished picture above its message, confetti over it
/// all, and a fanfare. The confetti ends up beside the alert; its owner destroys it.
void CelebrateOn(UIViewAlert& alert, const TexturePtr& picture, GameEndParticle& confetti);

}  // namespace pintu
