#pragma once

#include <cstdint>
#include <vector>

struct jpeg_decompress_struct;

namespace pintu {

/// What a JPEG's markers say before its first scan: enough to know what decoding it costs.
struct JpegLayout {
    struct Component {
        int across = 1;
        int down = 1;
    };

    /// Read from a decoder that has read the header.
    static JpegLayout Of(const jpeg_decompress_struct& info);

    /// Print software's marker, under which the inks of four-colour pictures are stored inverted.
    bool hasAdobeMarker = false;
    bool isProgressive = false;
    int64_t width = 0;
    int64_t height = 0;
    std::vector<Component> components;
    size_t componentsInFirstScan = 0;

    /// A progressive file, or one whose first scan leaves components for later ones, is decoded from coefficients of
    /// the whole picture, kept until its last scan. Counted as the decoder lays them out: whole blocks of 8 x 8
    /// samples, padded to whole units of each component's sampling.
    int64_t BufferedBytes() const;
};

}  // namespace pintu
