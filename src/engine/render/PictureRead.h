#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <stop_token>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace pintu {

/// One decode of a picture as each format's reader sees it: where its bytes come from, what it may cost, and how it
/// ends when it gives none. The bytes come from memory, or from a file read a block at a time, so that a photo never
/// costs its file's size. Plain data only: a failing read jumps back over whatever stands between.
struct PictureRead {
    /// Every pixel of a picture is decoded however small it is shown, so its time grows with its pixels: here a JPEG
    /// takes about 4 ns a pixel, a progressive one or a PNG about 35, and a phone several times that. This many keep
    /// the slowest to about ten seconds here; the wait goes on beside the frame loop, and Back leaves it. Memory is
    /// bounded apart from this: the decoders hold a few rows at a time, but for the JPEGs of several scans, and the
    /// picture they make is shrunk.
    static constexpr int64_t kMostPixels = 320'000'000;
    /// The rows that the decoders hold grow with the width; at this many they take about a megabyte.
    static constexpr int64_t kLongestSide = 65500;

    /// Of a file, its first bytes, already read to tell its format; else the whole picture.
    std::string_view bytes;
    std::FILE* file = nullptr;
    /// Names the picture in an error.
    std::string_view source;
    int largestSide = Bitmap::kLargestSide;
    const std::stop_token* stop = nullptr;
    size_t at = 0;
    /// Set when the file failed to give what it holds, as a disk may; it is not then cut short.
    bool isBroken = false;
    /// Why the decode gave none, once it has.
    PictureRefusal refusal = PictureRefusal::Unreadable;

    /// Up to `size` bytes; fewer only at the end or when the file is broken.
    size_t Read(void* into, size_t size);
    bool isStopped() const { return stop && stop->stop_requested(); }

    /// Gives none, after an error that names the picture.
    std::nullopt_t Refuse(std::string_view reason);
    /// The same, for a picture that decoding would cost too much of.
    std::nullopt_t RefuseAsTooLarge(std::string_view reason);
    /// Beyond the bounds above, or of no pixels.
    static bool IsAbsurd(int64_t width, int64_t height);
    /// Refuses a size that `IsAbsurd`; a side of no pixels is damage rather than size.
    std::nullopt_t RefuseSize(int64_t width, int64_t height);
    /// A decode that `stop` ended gives none, and no error: whoever asked has gone.
    std::nullopt_t Leave();
};

/// The size of a picture scaled down, when it must be, so that its longer side is `largestSide`.
std::pair<int, int> ScaledToFit(int width, int height, int largestSide);

}  // namespace pintu
