/*
 * Converts four-byte pixels in place between straight and premultiplied alpha, rounding to the
 * nearest value, so a round trip may shift a colour: 200 at alpha 128 becomes 100, then 199.
 */
#include "engine/render/PremultipliedAlpha.h"

#include <algorithm>

namespace pintu {

bool Premultiply(Bitmap& bitmap) {
    bool isOpaque = true;
    for (uint8_t *pixel = bitmap.pixels.data(), *end = pixel + bitmap.pixels.size(); pixel < end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        isOpaque = false;
        for (int part = 0; part < 3; ++part) pixel[part] = (pixel[part] * alpha + 127) / 255;
    }
    return isOpaque;
}

void Unpremultiply(Bitmap& bitmap) {
    for (uint8_t *pixel = bitmap.pixels.data(), *end = pixel + bitmap.pixels.size(); pixel < end; pixel += 4) {
        const unsigned alpha = pixel[3];
        // Opaque colours are already right, and zero cannot be divided by.
        if (alpha == 255 || alpha == 0) continue;
        for (int part = 0; part < 3; ++part) pixel[part] = std::min((pixel[part] * 255 + alpha / 2) / alpha, 255u);
    }
}

}  // namespace pintu
