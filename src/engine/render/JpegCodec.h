#pragma once

#include <optional>

#include "engine/render/Bitmap.h"

namespace pintu {

struct PictureRead;

/// JPEG in and out: baseline, progressive and print's four inks in, upright; RGB out.
struct JpegCodec {
    /// What a JPEG of several scans may hold while it decodes: its coefficients, two bytes for each sample, for the
    /// whole picture until the last scan is in. An ordinary photo holds its full-size picture and texture instead, so
    /// this much keeps the peak within 100 MB of an ordinary photo's.
    static constexpr int64_t kMostBufferedBytes = 160'000'000;

    /// From the file's start marker on.
    static std::optional<Bitmap> Decode(PictureRead& read);
    /// Transparent parts come out white.
    static Bytes Encode(const Bitmap& bitmap, int quality);
};

}  // namespace pintu
