#pragma once

#include "engine/render/Texture.h"

namespace pintu {

/// The part of a picture that a jigsaw is cut from. A panorama would give pieces that no finger can hold, so a picture
/// wider or taller than 2:1 is cut to 2:1 around its middle; any other is taken whole.
struct PictureCrop {
    static constexpr int kLongestRatio = 2;

    /// In pixels of a picture of that size.
    static Rect Of(PixelSize picture);
    /// The picture itself when nothing is cut, else a new texture of the same format.
    static TexturePtr Apply(const TexturePtr& picture);
};

}  // namespace pintu
