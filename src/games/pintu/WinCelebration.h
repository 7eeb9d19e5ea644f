#pragma once

#include "engine/render/Texture.h"

namespace pintu {

class UIViewAlert;

/// Dresses the alert of a won jigsaw, which hides the board: the finished picture above its message, confetti over it
/// all, and a fanfare.
void CelebrateOn(UIViewAlert& alert, const TexturePtr& picture);

}  // namespace pintu
