/*
 * Feeds a decoder its bytes, first from memory and then from the file, and records why a decode
 * ended without a picture. The ending methods return nullopt, so a reader can return their result
 * directly.
 */
#include "engine/render/PictureRead.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace pintu {

size_t PictureRead::Read(void* into, size_t size) {
    size_t count = std::min(size, bytes.size() - std::min(at, bytes.size()));
    std::memcpy(into, bytes.data() + at, count);
    at += count;
    // The file continues where the memory ends. With 4 bytes left in memory and 10 asked for, 6
    // come from the file.
    if (file && count < size) {
        count += std::fread(static_cast<char*>(into) + count, 1, size - count, file);
        isBroken = isBroken || std::ferror(file);
    }
    return count;
}

std::nullopt_t PictureRead::Refuse(std::string_view reason) {
    LOG_ERROR("cannot read the picture {}: {}", source, reason);
    refusal = PictureRefusal::Unreadable;
    return std::nullopt;
}

std::nullopt_t PictureRead::RefuseAsTooLarge(std::string_view reason) {
    Refuse(reason);
    // Set after Refuse, which has just stored Unreadable.
    refusal = PictureRefusal::TooLarge;
    return std::nullopt;
}

bool PictureRead::IsAbsurd(int64_t width, int64_t height) {
    // The sides are checked first, so the product stays far within 64 bits.
    return width < 1 || height < 1 || std::max(width, height) > kLongestSide || width * height > kMostPixels;
}

std::nullopt_t PictureRead::RefuseSize(int64_t width, int64_t height) {
    const std::string reason = fmt::format("it claims to be {} x {}", width, height);
    return width < 1 || height < 1 ? Refuse(reason) : RefuseAsTooLarge(reason);
}

std::nullopt_t PictureRead::Leave() {
    LOG_DEBUG("the decoding of the picture {} was left", source);
    refusal = PictureRefusal::Left;
    return std::nullopt;
}

std::pair<int, int> ScaledToFit(int width, int height, int largestSide) {
    if (std::max(width, height) <= largestSide) return {width, height};
    const double scale = static_cast<double>(largestSide) / std::max(width, height);
    // Rounds to the nearest pixel but keeps at least one: 6000 x 1 fitted to 2048 stays 1 high.
    const auto scaled = [scale](int side) { return std::max(static_cast<int>(side * scale + 0.5), 1); };
    return {scaled(width), scaled(height)};
}

}  // namespace pintu
