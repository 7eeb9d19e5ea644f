#pragma once

#include <string_view>

#include "engine/render/Bitmap.h"

namespace pintu {

/// The way a camera was held, as a photo's Exif says, and the turn that stands its picture upright. JPEG and PNG
/// carry the same Exif, and are turned the same way.
struct ExifTurn {
    /// What opens a JPEG's segment of Exif; a PNG's chunk of it has none.
    static constexpr std::string_view kHeader{"Exif\0\0", 6};

    /// 1 is upright; 2 to 8 are the mirrored and turned ways in which a camera may have been held. From Exif's own
    /// data, with or without `kHeader` before it. Only a photo that carries Exif asks, so the Exif library loads for
    /// those alone.
    static int OrientationOf(std::string_view exif);
    /// `stored` as it was seen, of any format.
    static Bitmap Upright(Bitmap stored, int orientation);
};

}  // namespace pintu
