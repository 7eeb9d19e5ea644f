/*
 * Turns a stream of source rows into a smaller bitmap by area averaging. Splits works out
 * beforehand which made columns and rows each source pixel falls into; Add squeezes a row sideways
 * into `line_`, then spreads that over the sums in `current_` and `next_`; Emit writes out a
 * finished row and moves the sums up. Rows have to come in order, since `sourceRow_` and
 * `currentRow_` only count upwards.
 */
#include "engine/render/RowShrinker.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pintu {

// Shrinking 5 to 3, source pixel 1 runs from 3 to 6 and the first boundary is at 5, so it gives
// 2/3 to pixel 0 and 1/3 to pixel 1. As `side` is no more than `sourceSide`, a source pixel
// touches two made ones at most, and the last has no rest.
std::vector<RowShrinker::Split> RowShrinker::Splits(int sourceSide, int side) {
    // In units of 1 / (sourceSide * side): a source pixel is `side` long and a made one `sourceSide`, so that every
    // boundary is a whole number and none is lost to rounding.
    std::vector<Split> splits(sourceSide);
    for (int64_t at = 0; at < sourceSide; ++at) {
        const int64_t start = at * side, first = start / sourceSide;
        const int64_t inFirst = std::min<int64_t>(start + side, (first + 1) * sourceSide) - start;
        splits[at] = {static_cast<int>(first), static_cast<float>(inFirst) / static_cast<float>(side),
                      static_cast<float>(side - inFirst) / static_cast<float>(side)};
    }
    return splits;
}

RowShrinker::RowShrinker(int sourceWidth, int sourceHeight, Bitmap& into)
    : into_(into),
      channels_(into.bytesPerPixel()),
      columns_(Splits(sourceWidth, into.width)),
      rows_(Splits(sourceHeight, into.height)),
      line_(static_cast<size_t>(into.width) * channels_),
      current_(line_.size()),
      next_(line_.size()),
      isUnscaled_(sourceWidth == into.width && sourceHeight == into.height),
      area_(static_cast<float>(sourceWidth) / static_cast<float>(into.width) * static_cast<float>(sourceHeight) /
            static_cast<float>(into.height)) {}

// Rows beyond the source's height are ignored.
void RowShrinker::Add(const uint8_t* row) {
    if (sourceRow_ >= std::ssize(rows_)) return;
    // At equal size the bytes are copied as they are, so even the colour of clear pixels is kept.
    if (isUnscaled_) {
        std::memcpy(&into_.pixels[static_cast<size_t>(into_.height - 1 - sourceRow_++) * line_.size()], row,
                    line_.size());
        return;
    }
    std::ranges::fill(line_, 0.f);
    const bool hasAlpha = channels_ == 4;
    for (const Split& column : columns_) {
        float* first = &line_[static_cast<size_t>(column.first) * channels_];
        const float weight = hasAlpha ? row[3] / 255.f : 1.f;
        for (int part = 0; part < channels_; ++part) {
            const float value = part == 3 ? row[3] : row[part] * weight;
            first[part] += value * column.share;
            // The last column's rest is 0, which keeps this write inside `line_`.
            if (column.rest > 0) first[channels_ + part] += value * column.rest;
        }
        row += channels_;
    }

    const Split split = rows_[sourceRow_++];
    for (size_t i = 0; i < line_.size(); ++i) current_[i] += line_[i] * split.share;
    if (split.rest > 0) {
        for (size_t i = 0; i < line_.size(); ++i) next_[i] += line_[i] * split.rest;
    }
    // The made row is whole once the next source row starts in a later one, or once there is none.
    const bool isLast = sourceRow_ == std::ssize(rows_);
    if (isLast || rows_[sourceRow_].first != currentRow_ || split.rest > 0) Emit();
}

void RowShrinker::Emit() {
    const auto byte = [](float value) { return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L)); };
    // Rows of a bitmap run from the bottom up.
    uint8_t* to = &into_.pixels[static_cast<size_t>(into_.height - 1 - currentRow_) * current_.size()];
    for (size_t at = 0; at < current_.size(); at += channels_) {
        const float* sum = &current_[at];
        if (channels_ == 4) {
            // Colour is divided by the summed alpha, alpha by the area: an opaque red pixel and a
            // clear one make full red at alpha 128.
            const float coverage = sum[3] / 255.f;
            for (int part = 0; part < 3; ++part) to[at + part] = coverage > 0 ? byte(sum[part] / coverage) : 0;
            to[at + 3] = byte(sum[3] / area_);
        } else {
            for (int part = 0; part < 3; ++part) to[at + part] = byte(sum[part] / area_);
        }
    }
    // What spilled over from the last source row becomes the start of the next made row.
    std::swap(current_, next_);
    std::ranges::fill(next_, 0.f);
    ++currentRow_;
}

}  // namespace pintu
