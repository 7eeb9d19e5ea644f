/*
 * Copies the facts of a JPEG header that set its decoding cost out of libjpeg's struct, then works
 * out from them how many bytes of coefficients the decoder must keep.
 */
#include "engine/render/JpegLayout.h"

// clang-format off
// The JPEG decoder's headers need the standard streams before them.
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <algorithm>

namespace pintu {

JpegLayout JpegLayout::Of(const jpeg_decompress_struct& info) {
    JpegLayout layout{.hasAdobeMarker = info.saw_Adobe_marker != 0,
                      .isProgressive = info.progressive_mode != 0,
                      .width = info.image_width,
                      .height = info.image_height,
                      .componentsInFirstScan = static_cast<size_t>(info.comps_in_scan)};
    for (int part = 0; part < info.num_components; ++part) {
        layout.components.push_back({info.comp_info[part].h_samp_factor, info.comp_info[part].v_samp_factor});
    }
    return layout;
}

int64_t JpegLayout::BufferedBytes() const {
    // One sequential scan with every component can be decoded as it arrives, so nothing is kept
    // for the whole picture.
    if (!isProgressive && componentsInFirstScan >= components.size()) return 0;
    int most[2] = {1, 1};
    for (const Component& part : components) {
        most[0] = std::max(most[0], part.across);
        most[1] = std::max(most[1], part.down);
    }
    // Rounds up twice: to units of the largest sampling, then to the component's own factor. A
    // side of 100 with factors 2 and 1 gives 13, padded to 14, and 7.
    const auto blocks = [](int64_t side, int factor, int mostFactor) {
        const int64_t count = (side * factor + 8 * mostFactor - 1) / (8 * mostFactor);
        return (count + factor - 1) / factor * factor;
    };
    int64_t bytes = 0;
    for (const Component& part : components) {
        bytes += blocks(width, part.across, most[0]) * blocks(height, part.down, most[1]) * 64 * 2;
    }
    return bytes;
}

}  // namespace pintu
