/*
 * Reads from a photo's Exif how its picture is turned, and copies the pixels into an upright
 * bitmap. The number that the first step answers is what the second takes, and 1 stands for
 * upright wherever the Exif says nothing usable.
 */
#include "engine/render/ExifTurn.h"

#include <libexif/exif-data.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/core/LateLibrary.h"

namespace pintu {

int ExifTurn::OrientationOf(std::string_view exif) {
    std::string data;
    // The parser expects the header before the data, so it is put back where it was left out.
    if (!exif.starts_with(kHeader)) data = kHeader;
    data += exif;
    static const auto unref = PINTU_LATE("libexif.so.12", exif_data_unref);
    // The entry found below belongs to this data, which has to outlive the reading of its value.
    const std::unique_ptr<ExifData, decltype(unref)> parsed(
        PINTU_LATE("libexif.so.12", exif_data_new_from_data)(reinterpret_cast<const unsigned char*>(data.data()),
                                                             static_cast<unsigned int>(data.size())),
        unref);
    const ExifEntry* entry =
        parsed ? PINTU_LATE("libexif.so.12", exif_content_get_entry)(parsed->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION)
               : nullptr;
    if (!entry || entry->size < 2) return 1;
    return PINTU_LATE("libexif.so.12", exif_get_short)(
        entry->data, PINTU_LATE("libexif.so.12", exif_data_get_byte_order)(parsed.get()));
}

Bitmap ExifTurn::Upright(Bitmap stored, int orientation) {
    if (orientation < 2 || orientation > 8) return stored;
    const bool swapsAxes = orientation >= 5;
    const bool mirrorsX = orientation == 2 || orientation == 3 || orientation == 5 || orientation == 6;
    const bool mirrorsY = orientation == 3 || orientation == 4 || orientation == 5 || orientation == 8;
    Bitmap result(swapsAxes ? stored.height : stored.width, swapsAxes ? stored.width : stored.height, stored.format);
    const size_t pixel = stored.bytesPerPixel();
    uint8_t* to = result.pixels.data();
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x, to += pixel) {
            // Each target pixel looks up its source, mirrored in stored coordinates after the
            // swap. With orientation 6 and 3 x 2 stored, target (0, 0) reads column 2 of row 0.
            size_t column = swapsAxes ? y : x, row = swapsAxes ? x : y;
            if (mirrorsX) column = stored.width - 1 - column;
            if (mirrorsY) row = stored.height - 1 - row;
            std::memcpy(to, &stored.pixels[(row * stored.width + column) * pixel], pixel);
        }
    }
    return result;
}

}  // namespace pintu
