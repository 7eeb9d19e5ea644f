#pragma once

#include "engine/render/Bitmap.h"

namespace pintu {

/// Multiplies the colours of an RGBA32 bitmap by their alpha, and answers whether every pixel is opaque.
bool Premultiply(Bitmap& bitmap);
/// The way back to straight alpha.
void Unpremultiply(Bitmap& bitmap);

}  // namespace pintu
