#pragma once

#include <functional>

#include "engine/render/Texture.h"

namespace pintu {

/// Lays one picture over the middle of another. The result has the background's size, but for a photo's, which has the
/// photo's; without one of the two pictures it is the other.
class PintuUtil {
public:
    /// A photo as a jigsaw plays it, never fitted into the background, in place and on any thread: one whose every
    /// pixel is opaque, as a phone saves a screenshot, becomes RGB24 as it is; one with clear parts is laid over the
    /// middle of the background, scaled to cover the photo's own size, and becomes RGB24 too. `background` is asked
    /// only then.
    static void UnderPhoto(Bitmap& photo, const std::function<Bitmap()>& background);
    /// The foreground is scaled to fit.
    static TexturePtr MergeTextureGPU(const TexturePtr& texBg, const TexturePtr& texFt);
    /// The foreground keeps its size, and the result keeps the background's alpha.
    static TexturePtr MergeTexture(const TexturePtr& texBg, const TexturePtr& texFt);

private:
    static void UnderPhoto(Bitmap& photo, const Bitmap& background);
};

}  // namespace pintu
