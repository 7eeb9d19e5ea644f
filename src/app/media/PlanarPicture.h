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
    /// Pixels of a picture, counted from its lower left.
    struct Area {
        int left = 0, bottom = 0, width = 0, height = 0;
    };
    static Parts Split(const Bitmap& picture);
    /// Of that area of an RGB24 or RGBA32 picture alone; its alpha is left out.
    static Parts Split(const Bitmap& picture, const Area& area);

    /// Shows a picture file on the image at the picture's size; answers false when it cannot be read. Given the shape
    /// of the area that the picture is to cover, it keeps only the middle part that covering that area shows.
    static bool Show(RawImage& image, const std::string& file, Vector2 coveredShape = Vector2(0));
};

}  // namespace pintu
