#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Bitmap.h"

namespace pintu {

/// Shrinks a picture that arrives a row at a time, from the top, straight into a bitmap of the size wanted, so that no
/// more than a row of it is ever held at full size. Each pixel is the mean of the area that it covers; colours are
/// weighed by their alpha, so that clear pixels lend none of theirs.
class RowShrinker {
public:
    /// `into` is RGB24 or RGBA32, and no larger than the source on either side.
    RowShrinker(int sourceWidth, int sourceHeight, Bitmap& into);

    /// The next row from the top, in the bitmap's format and at the source's width.
    void Add(const uint8_t* row);

private:
    /// Where a source pixel or row falls: into `first`, with `share` of its weight, and the rest into the next.
    struct Split {
        int first;
        float share;
        float rest;
    };
    static std::vector<Split> Splits(int sourceSide, int side);
    void Emit();

    Bitmap& into_;
    int channels_;
    std::vector<Split> columns_, rows_;
    int sourceRow_ = 0;
    /// One row at the bitmap's width, and the sums of the bitmap's row being made and of the one below it.
    std::vector<float> line_, current_, next_;
    int currentRow_ = 0;
    bool isUnscaled_;
    float area_;
};

}  // namespace pintu
