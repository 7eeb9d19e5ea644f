#pragma once

#include <optional>

#include "engine/render/Bitmap.h"

namespace pintu {

struct PictureRead;

/// PNG in and out.
struct PngCodec {
    /// From the file's signature on.
    static std::optional<Bitmap> Decode(PictureRead& read);
    static Bytes Encode(const Bitmap& bitmap);
};

}  // namespace pintu
