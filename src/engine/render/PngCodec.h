#pragma once

#include <optional>

#include "engine/render/Bitmap.h"

namespace pintu {

struct PictureRead;

/// PNG in and out, upright by its Exif as a JPEG is. Its reader keeps no text or other metadata but that Exif, so that
/// what a file holds beside its pixels costs nothing.
struct PngCodec {
    /// From the file's signature on.
    static std::optional<Bitmap> Decode(PictureRead& read);
    static Bytes Encode(const Bitmap& bitmap);
};

}  // namespace pintu
