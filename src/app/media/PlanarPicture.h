#pragma once

#include <string>

#include "engine/render/Material.h"

namespace pintu {

class RawImage;

/// An opaque picture kept as its brightness at full size and its two colour differences at half, as photos and video
/// keep them, and turned back into colour as it is drawn. A graphics driver keeps the three colours of a pixel in four
/// bytes, and this takes one and a half, for the large pictures behind a screen.
class PlanarPicture {
public:
    /// The shader's name; its brightness is `_MainTex`, the differences `_Cb` and `_Cr`.
    static constexpr const char* kShader = "Custom/YCbCr";

    /// The brightness texture, which has the picture's size, with a material that holds the rest; none for a bitmap
    /// that is empty.
    struct Parts {
        TexturePtr brightness;
        MaterialPtr material;
    };
    static Parts Split(const Bitmap& picture);

    /// Shows a picture file on the image at the picture's size; answers false when it cannot be read.
    static bool Show(RawImage& image, const std::string& file);
};

}  // namespace pintu
