// Pictures in and out, by their format: each format's codec stands in a file of its own.

#include <algorithm>

#include "engine/render/Bitmap.h"
#include "engine/render/JpegCodec.h"
#include "engine/render/PictureRead.h"
#include "engine/render/PngCodec.h"

namespace pintu {
namespace {

std::optional<Bitmap> Decode(PictureRead& read, PictureRefusal* refusal) {
    auto bitmap = read.bytes.starts_with("\x89PNG")    ? PngCodec::Decode(read)
                  : read.bytes.starts_with("\xFF\xD8") ? JpegCodec::Decode(read)
                                                       : read.Refuse("it is neither PNG nor JPEG");
    if (!bitmap && refusal) *refusal = read.refusal;
    if (!bitmap || std::max(bitmap->width, bitmap->height) <= read.largestSide) return bitmap;
    const auto [width, height] = ScaledToFit(bitmap->width, bitmap->height, read.largestSide);
    return bitmap->Resized(width, height);
}

}  // namespace

std::optional<Bitmap> DecodePicture(std::string_view bytes, std::string_view source, int largestSide,
                                    PictureRefusal* refusal) {
    PictureRead read{.bytes = bytes, .source = source, .largestSide = largestSide};
    return Decode(read, refusal);
}

std::optional<Bitmap> DecodePictureFile(std::FILE* file, std::string_view source, int largestSide,
                                        const std::stop_token& stop, PictureRefusal* refusal) {
    // Enough to tell the format; the decoders read these again before the rest of the file.
    char start[8];
    PictureRead read{.bytes = {start, std::fread(start, 1, sizeof start, file)},
                     .file = file,
                     .source = source,
                     .largestSide = largestSide,
                     .stop = &stop};
    read.isBroken = std::ferror(file);
    return Decode(read, refusal);
}

Bytes EncodePng(const Bitmap& bitmap) {
    return PngCodec::Encode(bitmap);
}

Bytes EncodeJpeg(const Bitmap& bitmap, int quality) {
    return JpegCodec::Encode(bitmap, quality);
}

}  // namespace pintu
