#pragma once

#include "engine/render/Texture.h"

namespace pintu {

/// Lays one picture over the middle of another. The result has the background's size; without one of the two pictures
/// it is the other.
class PintuUtil {
public:
    /// The foreground is scaled to fit.
    static TexturePtr MergeTextureGPU(const TexturePtr& texBg, const TexturePtr& texFt);
    /// The foreground keeps its size, and the result keeps the background's alpha.
    static TexturePtr MergeTexture(const TexturePtr& texBg, const TexturePtr& texFt);
};

}  // namespace pintu
